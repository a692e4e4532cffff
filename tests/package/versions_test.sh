#!/bin/sh
# versions_test.sh VERSION DESKTOP_DIR: the package's version is the newest one
# its changelog, its metainfo's release notes and its manual page name.
v=$1
dir=$2
status=0
head -n 1 "$dir/changelog" | grep -q "^sweet-treats ($v) " || { echo "changelog: the newest entry is not $v"; status=1; }
grep -m 1 '<release ' "$dir/sweet-treats.metainfo.xml" | grep -q "version=\"$v\"" ||
  { echo "metainfo: the newest release is not $v"; status=1; }
head -n 1 "$dir/sweet-treats.6" | grep -q "\"Sweet Treats $v\"" || { echo "manual page: its header does not name $v"; status=1; }
exit $status
