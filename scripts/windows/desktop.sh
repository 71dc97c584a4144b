# Sourced by the Wine checks: a desktop of their own, an X server with a
# window manager that frames Wine's windows as on a desktop, gone at exit.
#   start_desktop WORK-FOLDER     exports DISPLAY

desktop_pids=()
stop_desktop() {
    wineserver -k 2>/dev/null || true
    for pid in "${desktop_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}

start_desktop() {
    local display
    # Wine's own services bind to the display they started on.
    wineserver -k 2>/dev/null || true
    exec 3<> <(:)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
    desktop_pids+=($!)
    read -r -t 10 display <&3 || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=":$display"
    openbox --sm-disable >"$1/openbox.log" 2>&1 &
    desktop_pids+=($!)
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}

fail() {
    echo "FAIL: $*"
    exit 1
}

# Waits up to 60 s for a visible window whose title matches, and prints it.
wait_for_window() {
    timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1 || true
}

# Ends the program in WINDOW, started as process PID, with Alt+K as a person
# would (a click into the window first), and waits up to 30 s for it to end.
end_with_alt_k() {
    xdotool mousemove --window "$2" 400 20 click 1
    sleep 0.5
    xdotool key alt+k
    for _ in $(seq 150); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.2
    done
    fail "the program did not end on Alt+K"
}
