# The rating prompt, asked for once the first morning has begun.
.app_rating_enabled = true
| .app_rating_data = {
    enabled: true, timer_based: true, duration: 100, show_popup: {android: true, ios: true},
    texts: ["Like it in here?", "Tell the store what you think of the prison. It takes a few seconds."],
    activity_data: {data: [{activity_type: "all_states_active", states: [{game_state: "level_ready", is_active: true}]}]}}
