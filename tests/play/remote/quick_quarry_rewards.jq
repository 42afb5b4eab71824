# The quarry's pick and rock come soon and come back soon, so that a script sees them return and stop for the day.
.rewarded_data.data.mine_tool.durations = [{"show_duration": 5, "hide_duration": 90, "hide_interval": 6},
                                           {"show_duration": 20, "hide_duration": 90, "hide_interval": 6}]
| .rewarded_data.data.mine_tool.max_claim_per_irl_day = 2
| .rewarded_data.data.mine_rock.durations = [{"show_duration": 8, "hide_duration": 90, "hide_interval": 6}]
| .rewarded_data.data.mine_rock.max_claim_per_irl_day = 2
# The box of dynamite would take a place on the open floor by the first rock, where the player walks into its zone on
# the way to the ore; this script is about the pick and the rock alone.
| .rewarded_data.data.mine_dynamite.enabled = false
