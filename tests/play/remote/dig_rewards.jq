# The tunnel's rewards come soon and often, for a script to meet each of them in one night: endless stamina first, then
# the gold pickaxe, then the mole at the foot of the shaft.
.rewarded_data.data.infinite_stamina.durations = [{"show_duration": 4, "hide_duration": 40}, {"show_duration": 6, "hide_duration": 40}]
| .rewarded_data.data.gold_pickaxe.durations = [{"show_duration": 10, "hide_duration": 40}, {"show_duration": 6, "hide_duration": 40}]
| .rewarded_data.data.miner_mole.durations = [{"show_duration": 14, "hide_duration": 60, "hide_interval": 6}]
