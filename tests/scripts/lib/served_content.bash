# Links the baked content in FROM into the folder TO, all but the one file at PATH within it, which
# the caller then writes: a server's content with one table of the script's own.
# usage: link_content_except FROM TO PATH
link_content_except() {
  local from=$1 to=$2 path=$3 part entry
  while true; do
    part=${path%%/*}
    mkdir -p "$to"
    for entry in "$from"/*; do
      [ "${entry##*/}" = "$part" ] || ln -s "$(realpath "$entry")" "$to/"
    done
    [[ $path == */* ]] || return 0
    from=$from/$part
    to=$to/$part
    path=${path#*/}
  done
}
