# The walking rewards come soon and come back soon, so that a script sees them return and stop for the day.
.rewarded_data.data.vip_patient.durations = [{"show_duration": 5, "hide_duration": 90, "hide_interval": 6},
                                             {"show_duration": 20, "hide_duration": 90, "hide_interval": 6}]
| .rewarded_data.data.vip_patient.max_claim_per_irl_day = 2
| .rewarded_data.data.reward_worker.durations = [{"show_duration": 5, "hide_duration": 90, "hide_interval": 6}]
| .rewarded_data.data.reward_worker.max_claim_per_irl_day = 2
