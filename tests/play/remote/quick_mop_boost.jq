# The wider mop turns up soon after the machine is taken, and comes back soon, once a day.
.rewarded_data.data.clean_radius.durations = [{"show_duration": 3, "hide_duration": 60}]
| .rewarded_data.data.clean_radius.max_claim_per_irl_day = 1
