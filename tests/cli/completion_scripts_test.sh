#!/usr/bin/env bash
# Runs the bash, zsh and fish completion scripts of tovix-cli on a partial
# unit name with blanks and brackets, as each shell calls them, and checks
# what they offer. zsh and fish are tried where they are installed.
# Usage: completion_scripts_test.sh SCRIPTS_DIR BIN_DIR
set -u
scripts=$1
export PATH="$2:$PATH"
# A home of its own, so that no settings or user additions of the user
# running the tests change the candidates.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# bash: the candidates come back quoted for the command line.
reply=$(bash -c '
  source "$1"
  COMP_WORDS=(tovix-cli 1 "gallon\ [U"); COMP_CWORD=2; _tovix_cli; printf "%s\n" "${COMPREPLY[@]}"
  echo --
  COMP_WORDS=(tovix-cli 1 "\"gallon [US]\"" "lit"); COMP_CWORD=3; _tovix_cli; printf "%s\n" "${COMPREPLY[@]}"
  echo --
  COMP_WORDS=(tovix-cli fa); COMP_CWORD=1; _tovix_cli; printf "%s\n" "${COMPREPLY[@]}"
  echo --
  COMP_WORDS=(tovix-cli --settings = "$2/"); COMP_CWORD=3; _tovix_cli; printf "%s\n" "${COMPREPLY[@]}"' \
  _ "$scripts/tovix-cli.bash" "$scripts")
grep -qxF 'gallon\ \[US\]' <<<"$reply" || fail "bash: no quoted 'gallon [US]' in: $reply"
grep -qxF 'gallon\ \[UK\]' <<<"$reply" || fail "bash: no quoted 'gallon [UK]' in: $reply"
grep -qxF 'litre' <<<"$reply" || fail "bash: no 'litre' after a quoted FROM in: $reply"
grep -qx 'metre' <<<"$reply" && fail "bash: 'metre' offered for a volume"
grep -qxF 'factor' <<<"$reply" || fail "bash: no subcommand 'factor' in: $reply"
grep -qxF "$scripts/tovix-cli.bash" <<<"$reply" || fail "bash: no file names after --settings= in: $reply"

if command -v fish >/dev/null; then
  reply=$(fish -c "source '$scripts/tovix-cli.fish'
    complete -C 'tovix-cli 1 gallon\ \[U'
    complete -C 'tovix-cli 1 \"cubic foot per m'")
  grep -qxF 'gallon [US]' <<<"$reply" || fail "fish: no 'gallon [US]' in: $reply"
  grep -qxF 'cubic foot per minute' <<<"$reply" || fail "fish: no 'cubic foot per minute' in: $reply"
else
  echo "fish is not installed: its script is not tried"
fi

if command -v zsh >/dev/null; then
  # compadd and _files stand in for the completion system, which needs a
  # terminal; the script's own work (taking the quotes off the words and
  # asking tovix-cli) is what is checked.
  reply=$(cd "$scripts" && zsh -f -c '
    compadd() { shift 2; print -rl -- "$@"; }
    _files() { print "(files)"; }
    words=(tovix-cli 1 "gallon\ \[U"); CURRENT=3; PREFIX="gallon\ \[U"; source ./_tovix-cli
    words=(tovix-cli --database /et); CURRENT=3; PREFIX=/et; source ./_tovix-cli')
  grep -qxF 'gallon [US]' <<<"$reply" || fail "zsh: no 'gallon [US]' in: $reply"
  grep -qxF '(files)' <<<"$reply" || fail "zsh: no file completion after --database in: $reply"
else
  echo "zsh is not installed: its script is not tried"
fi
exit $((failures > 0))
