#!/usr/bin/env bash
# CPU use of vorlix while it waits with one banner message scrolling and the
# timers ticking: one push, then 60 s measured (target: at most 0.3 % of one
# core, whatever the message's length). The default message of 40 characters
# (80 bytes) scrolls for 67 s.
#   bench/idle.sh [build folder, default build/release]   (CHARS=n, default 40)
exec env SOAK_SECONDS="${SOAK_SECONDS:-60}" WARMUP="${WARMUP:-5}" CHARS="${CHARS:-40}" CLICK_EVERY=0 \
  "$(dirname "$0")/soak.sh" "$@"
