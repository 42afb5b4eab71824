# The laundry's boosts turn up soon and come back soon, and the fast machines stop after two a day.
.rewarded_data.data.machine_speed.durations = [{"show_duration": 8, "hide_duration": 60}]
| .rewarded_data.data.machine_speed.minimum_work_duration = 15
| .rewarded_data.data.machine_speed.max_claim_per_irl_day = 2
| .rewarded_data.data.gloves.durations = [{"show_duration": 12, "hide_duration": 90, "hide_interval": 30}]
| .rewarded_data.data.gloves.minimum_work_duration = 10
| .rewarded_data.data.money_bag.enabled = false
