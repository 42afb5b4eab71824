# The robot and the gold washer turn up soon after their conditions hold, work a short while, and come back soon.
.rewarded_data.data.dyson.durations = [{"show_duration": 5, "hide_duration": 90, "hide_interval": 5}, {"show_duration": 8, "hide_duration": 90, "hide_interval": 5}]
| .rewarded_data.data.dyson.minimum_work_duration = 5
| .rewarded_data.data.gold_laundry_machine.durations = [{"show_duration": 5, "hide_duration": 90, "hide_interval": 5}, {"show_duration": 8, "hide_duration": 90, "hide_interval": 5}]
| .rewarded_data.data.gold_laundry_machine.minimum_work_duration = 10
| .rewarded_data.data.dyson.max_claim_per_irl_day = 2
| .rewarded_data.data.gold_laundry_machine.max_claim_per_irl_day = 2
| .rewarded_data.data.gold_laundry_machine.currency_cost = {"currency": "money", "amount": 30}
