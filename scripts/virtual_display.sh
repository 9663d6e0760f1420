# Sourced by the measurement scripts: starts a virtual X server with a window manager (Debian's
# xvfb and openbox) on a free display, sets DISPLAY to it, and stops both when the script exits,
# then runs the script's own clean-up, the function on_exit, when it has one.
command -v Xvfb >/dev/null && command -v openbox >/dev/null ||
    { echo "needs Xvfb and openbox: apt-get install xvfb openbox" >&2; exit 1; }
display_number=90
while [[ -e /tmp/.X$display_number-lock ]]; do
    display_number=$((display_number + 1))
done
export DISPLAY=:$display_number
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
virtual_server=$!
sleep 1
openbox >/dev/null 2>&1 &
window_manager=$!
trap 'declare -F on_exit >/dev/null && on_exit; kill $virtual_server $window_manager 2>/dev/null || true' EXIT
sleep 1
