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
    desktop_pids=()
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

# Waits up to 60 s until FILE exists.
wait_for_file() {
    for _ in $(seq 300); do
        [ -f "$1" ] && return 0
        sleep 0.2
    done
    return 1
}

# Waits up to 60 s until WINDOW is the active one, which keys go to.
wait_until_active() {
    for _ in $(seq 300); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.2
    done
    return 1
}

# The Unix process of the Windows program that shows WINDOW: Wine names it
# in each window it makes (_NET_WM_PID).
window_process() {
    xdotool getwindowpid "$1" 2>/dev/null
}

# Waits until process PID has ended, up to 120 s, which only a hung process
# needs; a process that has ended but is not yet reaped counts as ended.
wait_for_end() {
    local state
    for _ in $(seq 600); do
        state=$(ps -o stat= -p "$1") || return 0
        [[ $state == Z* ]] && return 0
        sleep 0.2
    done
    return 1
}

# Ends the program in WINDOW, started by process PID, with Alt+K as a person
# would (a click into the window first), and waits for the program's own
# process to end, then for PID. PID may be the program itself (wine
# tabulo.exe) or what started it (wine start), which may end at once.
end_with_alt_k() {
    local program
    program=$(window_process "$2") || fail "no process shows the program's window"
    xdotool mousemove --window "$2" 400 20 click 1
    sleep 0.5
    xdotool key alt+k
    wait_for_end "$program" || fail "the program did not end on Alt+K"
    wait_for_end "$1" || fail "what started the program did not end with it"
}
