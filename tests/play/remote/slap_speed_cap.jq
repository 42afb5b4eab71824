# The ring's offers come a few seconds into a visit, as in slap_rewards.jq; the quick hands once a day.
.rewarded_data.data.hand_size.durations = [{"show_duration": 3, "hide_duration": 40}]
| .rewarded_data.data.slap_speed.durations = [{"show_duration": 10, "hide_duration": 40}]
| .rewarded_data.data.slap_speed.max_claim_per_irl_day = 1
