#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the booted root as a service of its own, writes what it finds below /root/found and
# powers the root off. An operator's steps: start the server's service, ask it for its health, stop
# it, enable it, then remove the package, install it again and purge it.
unit=lantern-lane-server.service
found=/root/found
mkdir -p $found
cd $found || exit 1

# The first line of the answer to GET /health, through bash's own sockets: the root has no curl.
health() (
  exec 3<>/dev/tcp/127.0.0.1/8640 || exit 1
  printf 'GET /health HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' >&3
  timeout 5 head -n 1 <&3
)

systemd-analyze verify /usr/lib/systemd/system/$unit >verify 2>&1
echo $? >verify-status
systemctl is-enabled $unit >enabled-after-install 2>&1
systemctl start $unit
for _ in $(seq 60); do
  health >health 2>/dev/null && break
  sleep 0.5
done
systemctl status --no-pager $unit >status 2>&1
systemctl show -p User -p StateDirectory -p ActiveState $unit >shown
ls -ld /var/lib/lantern-lane-server /var/lib/private/lantern-lane-server >state 2>&1
stat -c '%U %a %n' /var/lib/private/lantern-lane-server/* >>state 2>&1
systemctl stop $unit
systemctl show -p ExecMainStatus -p ExecMainCode -p Result $unit >stopped
journalctl --no-pager -o cat -u $unit >journal

dpkg -L lantern-lane >listed
systemctl enable $unit >/dev/null 2>&1
systemctl start $unit
apt-get remove -y -q lantern-lane >removed 2>&1
echo $? >removed-status
systemctl is-active $unit >active-after-removal 2>&1
find /etc/systemd /var/lib/systemd /var/lib/private /var/lib -maxdepth 3 -name '*lantern-lane*' \
  >left-after-removal 2>&1
# Installed again, with systemd running, it comes back as the operator left it: enabled.
apt-get install -y -q /root/lantern-lane_*.deb >reinstalled 2>&1
echo $? >reinstalled-status
systemctl is-enabled $unit >enabled-after-reinstall 2>&1
systemctl start $unit
for _ in $(seq 60); do
  health >health-after-reinstall 2>/dev/null && break
  sleep 0.5
done
apt-get purge -y -q lantern-lane >purged 2>&1
echo $? >purged-status
find / -xdev -name '*lantern-lane*' -not -path '/root/*' -not -path '/home/*' \
  >left-after-purge 2>&1
dpkg-query -W -f '${Status}\n' lantern-lane >status-after-purge 2>&1
touch done
systemctl poweroff
