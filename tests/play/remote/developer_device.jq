# The shipped configuration, with the play-test device listed among the developers' own.
.premium_users = {"play_test_device": "7e3f1c52-90ab-4d6e-8f21-5a0c3b9d6e47"}
