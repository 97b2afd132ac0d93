# bash completion of tovix-cli: subcommands, options and the unit names of
# the database the command would use, which tovix-cli itself lists.
#
# The words are read from the line up to the cursor, not from COMP_WORDS:
# bash cuts COMP_WORDS at "=", ":", "(" and the other characters of
# COMP_WORDBREAKS and leaves in the quotes and backslashes, while a unit
# name such as "Btu (IT)" or "gallon [US dry]" is one word to tovix-cli.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Splits LINE as the shell would into the words the program gets, their
# quotes and backslashes taken off. Sets
#   _tovix_cli_words  every word, the last one being the word at the cursor
#   _tovix_cli_quote  the quote left open in that word (', " or nothing)
#   _tovix_cli_keep   how many characters of that word come before the
#                     place readline replaces from: after an open quote, or
#                     after the last character of COMP_WORDBREAKS outside quotes
_tovix_cli_split() {
    local line=$1 c word= quote= started=0 keep=0 opened=0 i
    local breaks=${COMP_WORDBREAKS-$' \t\n"\'><=;|&(:'}
    _tovix_cli_words=()
    for ((i = 0; i < ${#line}; i++)); do
        c=${line:i:1}
        if [[ $quote == "'" ]]; then
            if [[ $c == "'" ]]; then quote= keep=${#word}; else word+=$c; fi
            continue
        fi
        if [[ $quote == '"' ]]; then
            if [[ $c == '"' ]]; then
                quote= keep=${#word}
            elif [[ $c == '\' && $i -lt $((${#line} - 1)) && ${line:i+1:1} == [\"\\\$\`] ]]; then
                word+=${line:i+1:1}
                ((i++))
            else
                word+=$c
            fi
            continue
        fi
        case $c in
            ' ' | $'\t' | $'\n' | ';' | '|' | '&' | '<' | '>' | '(' | ')')
                # Outside quotes a blank or an operator ends the word.
                ((started)) && _tovix_cli_words+=("$word")
                word= started=0 keep=0
                continue ;;
            '\')
                started=1
                if ((i < ${#line} - 1)); then
                    word+=${line:i+1:1}
                    ((i++))
                fi
                continue ;;
            \' | '"')
                started=1 quote=$c opened=${#word} keep=${#word}
                continue ;;
        esac
        started=1
        word+=$c
        [[ $breaks == *"$c"* ]] && keep=${#word}
    done
    [[ -n $quote ]] && keep=$opened
    _tovix_cli_words+=("$word")
    _tovix_cli_quote=$quote
    _tovix_cli_keep=$keep
}

# Writes the lines of standard input as they must be typed after the quote
# QUOTE (', " or none): sed does it for all the candidates at once.
_tovix_cli_quote_lines() {
    case $1 in
        \') sed "s/'/'\\\\''/g" ;;
        \") sed 's/["\\$`]/\\&/g' ;;
        *) sed 's/[][[:space:]"'"'"'\\$`!#&()*;<>?{}|~^,=:]/\\&/g' ;;
    esac
}

_tovix_cli() {
    _tovix_cli_split "${COMP_LINE:0:COMP_POINT}"
    local -a words=("${_tovix_cli_words[@]:1}")
    local current=${words[${#words[@]} - 1]}
    local quote=$_tovix_cli_quote keep=$_tovix_cli_keep

    local candidates status
    candidates=$(command tovix-cli complete "${words[@]}" 2>/dev/null)
    status=$?
    COMPREPLY=()
    if [[ $status -eq 1 ]]; then
        # A file name, the value of an option given as "--name=" or not:
        # the shell's own completion, quoted by readline.
        local file=$current skip=$keep
        if [[ $current == --*=* ]]; then
            file=${current#*=}
            skip=$((keep - ${#current} + ${#file}))
            ((skip < 0)) && skip=0
        fi
        local name
        while IFS= read -r name; do
            COMPREPLY+=("${name:skip}")
        done < <(compgen -f -- "$file")
        compopt -o filenames 2>/dev/null
        return 0
    fi
    local -a found=() exact=()
    mapfile -t found <<< "$candidates"
    [[ -n ${found[0]} ]] || found=()
    # tovix-cli matches ignoring case, readline replaces the word by what
    # the candidates share: when some keep the letters as typed, only
    # they are offered, so that what was typed is never cut back.
    local line
    for line in "${found[@]}"; do
        [[ $line == "$current"* ]] && exact+=("${line:keep}")
    done
    if ((${#exact[@]})); then
        found=("${exact[@]}")
    elif ((keep)); then
        for line in "${!found[@]}"; do found[line]=${found[line]:keep}; done
    fi
    ((${#found[@]})) && mapfile -t COMPREPLY < <(printf '%s\n' "${found[@]}" | _tovix_cli_quote_lines "$quote")
    return 0
}

complete -F _tovix_cli tovix-cli
