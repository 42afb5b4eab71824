# The tunnel's rewards come soon and often, for a script to meet each of them in one night: endless stamina first, then
# the mole, then the gold pickaxe.
.rewarded_data.data.infinite_stamina.durations = [{"show_duration": 4, "hide_duration": 40}, {"show_duration": 6, "hide_duration": 40}]
| .rewarded_data.data.miner_mole.durations = [{"show_duration": 12, "hide_duration": 40, "hide_interval": 6}]
| .rewarded_data.data.gold_pickaxe.durations = [{"show_duration": 22, "hide_duration": 40}, {"show_duration": 6, "hide_duration": 40}]
