# The tunnel's HUD offers come a few seconds into a night's digging, endless stamina once a day and the gold pickaxe
# twice; the mole is not offered, for its popup at the foot of the shaft would stop the run.
.rewarded_data.data.infinite_stamina.durations = [{"show_duration": 4, "hide_duration": 40}]
| .rewarded_data.data.infinite_stamina.max_claim_per_irl_day = 1
| .rewarded_data.data.gold_pickaxe.durations = [{"show_duration": 10, "hide_duration": 40}]
| .rewarded_data.data.gold_pickaxe.max_claim_per_irl_day = 2
| .rewarded_data.data.miner_mole.enabled = false
