# The play-test device's advertising id, which is otherwise made at random for each new data folder.
.native_plugin.advertisingId = "7e3f1c52-90ab-4d6e-8f21-5a0c3b9d6e47"
# A developer's device asks for the services' own diagnostics, which the developer log then shows.
| .sdk_log_level = "Debug"
