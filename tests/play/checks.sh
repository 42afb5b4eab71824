# Sourced by the script tests: a scratch folder that goes at the end, and a count of what failed.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# fail TEXT: says what went wrong, and counts it.
fail() {
    echo "$1"
    failures=$((failures + 1))
}
