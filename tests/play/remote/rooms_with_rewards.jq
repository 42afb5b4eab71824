# The shipped configuration, every timed reward on, with the quest skips off so that a room's work is done in it.
.quest_skip_data.enabled = false
