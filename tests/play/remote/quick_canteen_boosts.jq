# The canteen's boosts turn up soon and stay a while. The self-cleaning tables, which wait for the canteen's tutorial
# to be over, are let in on its first day; the script takes them once the tutorial's step of clearing a table is
# behind it. Each comes twice a day.
.rewarded_data.data.clean_table.durations = [{"show_duration": 5, "hide_duration": 400}]
| .rewarded_data.data.gloves.durations = [{"show_duration": 5, "hide_duration": 400, "hide_interval": 60}]
| .rewarded_data.data.gloves.minimum_work_duration = 10
| .game_state_data.clean_table.data[0].states |= map(select(.game_state != "food_tutorial_done"))
| .rewarded_data.data.clean_table.max_claim_per_irl_day = 2
| .rewarded_data.data.gloves.max_claim_per_irl_day = 2
