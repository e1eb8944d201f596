# Sourced by the build scripts: JOBS, how many compile and test jobs run at once, is taken from
# the environment (a whole number of at least 1) or else set to the number of cores.
JOBS=${JOBS:-$(nproc)}
if ! [[ $JOBS =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number of at least 1, not '$JOBS'" >&2
    exit 2
fi
