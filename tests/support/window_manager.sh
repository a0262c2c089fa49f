# Sourced by the screenshot scripts, inside their virtual display: starts a
# small window manager (openbox), so windows get frames and transient
# parents are honoured, and waits up to 20 seconds until it runs. Its
# process joins the caller's array `pids`, which the caller ends on exit.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
}
