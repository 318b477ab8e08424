# The short run of kill_while_saving.sh: ten kills.
bash "$(dirname "$0")/kill_while_saving.sh" "$1" 10
