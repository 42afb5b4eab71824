# Only the gold pickaxe is offered in the tunnel, soon: the mole's popup at the foot of the shaft would stop the run.
.rewarded_data.data.gold_pickaxe.durations = [{"show_duration": 10, "hide_duration": 40}]
| .rewarded_data.data.miner_mole.enabled = false
| .rewarded_data.data.infinite_stamina.enabled = false
