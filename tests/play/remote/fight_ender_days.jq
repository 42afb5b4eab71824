# The yard's offer comes a few seconds after the fighters are ready, each time.
.rewarded_data.data.fight_ender.durations = [{"show_duration": 3, "hide_duration": 30}]
