# The walking rewards come soon and often, so that a script sees them come back and stop for the day.
.rewarded_data.data.vip_patient.durations = [{"show_duration": 5, "hide_duration": 90, "hide_interval": 6}]
| .rewarded_data.data.vip_patient.max_claim_per_irl_day = 2
