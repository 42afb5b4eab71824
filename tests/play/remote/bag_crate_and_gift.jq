# Of the rewards, only the money bag, the potion crate and the starter gift are offered: for scripts that count on the
# course and the diamonds of a game without the work rooms' boosts, the handed-over machines and goods, the quarry's
# and the walkers' rewards.
.rewarded_data.data |= with_entries(
    if (.key | IN("money_bag", "potion_crate", "starter_gift")) then . else .value.enabled = false end)
