# The dynamite box and the gold meals turn up soon after their conditions hold, and come back soon.
.rewarded_data.data.mine_dynamite.durations = [{"show_duration": 5, "hide_duration": 90, "hide_interval": 5}, {"show_duration": 10, "hide_duration": 90, "hide_interval": 5}]
| .rewarded_data.data.mine_dynamite.max_claim_per_irl_day = 2
| .rewarded_data.data.gold_food.durations = [{"show_duration": 5, "hide_duration": 90, "hide_interval": 5}, {"show_duration": 10, "hide_duration": 90, "hide_interval": 5}]
| .rewarded_data.data.gold_food.max_claim_per_irl_day = 2
| .rewarded_data.data.mine_dynamite.currency_cost = {"currency": "money", "amount": 20}
| .rewarded_data.data.gold_food.currency_cost = {"currency": "money", "amount": 20}
