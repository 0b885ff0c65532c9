#!/usr/bin/env bash
# Starts private CUPS servers for the printing tests (as root: cups-pdf runs as root): their own
# folders under FOLDER, listening only on local sockets. One has a cups-pdf queue as its default
# printer whose jobs land as PDF files in FOLDER/out; the other has no queue at all. cups-pdf
# reads the settings of a queue only from /etc/cups/cups-pdf-<queue>.conf, so the queue's name
# is unique to the run and its settings file is removed again by "stop".
#   scripts/print-queue.sh start FOLDER   (prints the variables the tests read)
#   scripts/print-queue.sh stop FOLDER
set -euo pipefail
action=$1
root=$2
server() { # folder
    local dir=$1
    mkdir -p "$dir"/{etc/ppd,spool/tmp,cache,state,log}
    chmod 0755 "$dir" "$dir"/etc "$dir"/state "$dir"/cache "$dir"/log
    chmod 1777 "$dir"/spool/tmp
    cat > "$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root
CONF
    cat > "$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
Browsing Off
DefaultAuthType None
WebInterface No
LogLevel warn
MaxJobs 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
    /usr/sbin/cupsd -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf"
    for _ in $(seq 50); do [ -S "$dir/cups.sock" ] && break; sleep 0.1; done
    [ -S "$dir/cups.sock" ]
}
case $action in
start)
    rm -rf "$root"
    mkdir -p "$root/out"
    chmod 0777 "$root/out"
    server "$root/queue"
    server "$root/empty"
    queue="zzreports$$"
    echo "$queue" > "$root/queue-name"
    cat > "/etc/cups/cups-pdf-$queue.conf" <<CONF
Out $root/out
AnonDirName $root/out
UserUMask 0000
Label 0
CONF
    # pdftocairo keeps the text of a job as text on its way through PostScript.
    lpadmin -h "$root/queue/cups.sock" -p "$queue" -v "cups-pdf:/$queue" \
        -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -o pdftops-renderer-default=pdftocairo -E 2>/dev/null
    lpadmin -h "$root/queue/cups.sock" -d "$queue"
    echo "ZZ_CUPS_SERVER=$root/queue/cups.sock"
    echo "ZZ_CUPS_EMPTY_SERVER=$root/empty/cups.sock"
    echo "ZZ_CUPS_PDF_OUT=$root/out"
    ;;
stop)
    queue=$(cat "$root/queue-name" 2>/dev/null || true)
    [ -n "$queue" ] && rm -f "/etc/cups/cups-pdf-$queue.conf"
    pids=()
    for dir in "$root/queue" "$root/empty"; do
        pid=$(cat "$dir/state/cupsd.pid" 2>/dev/null || true)
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && pids+=("$pid")
    done
    # A server writes its cache as it ends: its folders are removed only once it has ended.
    for pid in "${pids[@]}"; do
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    done
    ;;
esac
