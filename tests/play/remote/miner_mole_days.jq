# The mole is hired once a day. Its offer comes soon in each night's digging, and the gold pickaxe a few seconds
# before it, to dig down to it.
.rewarded_data.data.miner_mole.durations = [{"show_duration": 8, "hide_duration": 60, "hide_interval": 6}]
| .rewarded_data.data.miner_mole.max_claim_per_irl_day = 1
| .rewarded_data.data.gold_pickaxe.durations = [{"show_duration": 4, "hide_duration": 40}]
| .rewarded_data.data.infinite_stamina.enabled = false
