#!/usr/bin/env bash
# Peak RSS and bytes per row of the host program's pay and return jobs (cnab240) on payments of N items, and
# the return job's peak on a file of 1 GB without a line end and on /dev/zero, which it refuses at their first
# line, on 100 MB of empty lines ("100M LF"), refused at the first of them, and on a header (H) followed by
# 100 MB of empty lines from a file and from a pipe, or by a line of 100 MB of blanks (SP) from a pipe, read to
# their end: as at N = 1.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ $# -gt 0 ] || { cat >&2 <<EOF
usage: [VALMO_BUILD=DIR] [VALMO_KEEP=DIR] $0 N...
Runs DIR/bin/valmo-host of VALMO_BUILD (default: $top/build-release). Bytes per row are
(peak at N - peak at 1) / N, so N = 1 is measured too. With VALMO_KEEP each N's folder is kept in DIR/N:
valmo.db.orig (the database before the jobs), cnab240.ret, the jobs' output and the remessa file.
EOF
exit 2; }
host=$(realpath "${VALMO_BUILD:-$top/build-release}/bin/valmo-host")
[ "$1" = 1 ] || set -- 1 "$@"
payment=121 # a new payment beside cnab240's demo payment 21, on its account
base=10000000 # the new titles, modalities and items are base+1 ... base+N

# Copies the row of table $1 whose column $2 is $3 once for each new key k of the table $5 (default chaves),
# with the SET list $4.
copy() {
  echo "CREATE TEMP TABLE copia AS SELECT k.k AS k, t.* FROM \"$1\" t, ${5:-chaves} k WHERE t.$2 = $3;"
  echo "UPDATE copia SET $4; ALTER TABLE copia DROP COLUMN k; INSERT INTO \"$1\" SELECT * FROM copia; DROP TABLE copia;"
}

# The return file: CNAB 240 header lines, N matched segment A details (the key at 74), the trailer.
return_file() {
  awk -v n="$1" -v base=$base 'BEGIN {
    printf "%-240s\r\n%-240s\r\n", "00100000", "0010001103001"
    for (i = 1; i <= n; i++)
      printf "00100013%5sA%6s34101234500000001234560FORNECEDOR%20s%020d10012026%53s12012026000000000012345%53s00%8s\r\n",
             "", "", "", base + i, "", "", ""
    printf "%-240s\r\n", "9" }'
}

# Runs a job under /usr/bin/time; prints its peak RSS in KB, its output going to the file $1.
peak() {
  local out=$1; shift
  if ! /usr/bin/time -o "$out.kb" -f %M "$host" "$@" >"$out" 2>"$out.err"; then
    echo "failed: valmo-host $* (see $out.err)" >&2; cat "$out.err" >&2; exit 1
  fi
  tail -n 1 "$out.kb"
}

# Runs the return job on the file $2 (standard input: /dev/stdin), which must end with the status $3 and print
# the text $4; prints its peak RSS in KB.
return_peak() {
  local out=$1 path=$2 want=$3 text=$4 status=0
  /usr/bin/time -o "$out.kb" -f %M "$host" return cnab240 "$path" >"$out" 2>"$out.err" || status=$?
  if [ "$status" != "$want" ] || ! grep -q "$text" "$out" "$out.err"; then
    echo "not $want with \"$text\": valmo-host return cnab240 $path (see $out.err)" >&2; cat "$out.err" >&2; exit 1
  fi
  tail -n 1 "$out.kb"
}
long_line="a linha tem mais de 242 caracteres"
first_empty="sua primeira linha está vazia"

# A header line when $1 is given, then 100 MB of empty lines, or a line of 100 MB of blanks when $2 is one.
empty_lines() {
  [ -z "${1:-}" ] || printf '%-240s\r\n' 00100000
  head -c 100M /dev/zero | tr '\0' "${2:-\n}"
}

declare -A rss
for n in "$@"; do
  dir=$(mktemp -d -t valmo_peak-XXXXXX)
  trap 'rm -rf "$dir"' EXIT
  (cd "$dir" && "$host" init >/dev/null)
  {
    echo "BEGIN;"
    echo "CREATE TEMP TABLE chaves AS WITH RECURSIVE c(k) AS (SELECT $base + 1 UNION ALL SELECT k + 1 FROM c WHERE k < $base + $n) SELECT k FROM c;"
    copy VALMO_FIN.PAGAMENTO_ELETRONICO SEQUENCIAL_PAGAMENTO 21 \
      "SEQUENCIAL_PAGAMENTO = k, NUMERO_PAGAMENTO = k" "(SELECT $payment AS k)"
    copy VALMO_FIN.TITULO_PAGAR SEQUENCIAL_TITULO_PAGAR 2101 "SEQUENCIAL_TITULO_PAGAR = k, NUMERO_TITULO = k"
    copy VALMO_FIN.TITULO_PAGAR_MODALIDADE ID_TITULO_PAGAR_MODALIDADE 2101 \
      "ID_TITULO_PAGAR_MODALIDADE = k, SEQUENCIAL_TITULO_PAGAR = k, SEQUENCIAL_PAGAMENTO = $payment"
    copy VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO ID_TITULO_PAGAR_MODALIDADE 2101 \
      "SEQUENCIAL_ITEM_PAGAMENTO = k, SEQUENCIAL_TITULO_PAGAR = k, ID_TITULO_PAGAR_MODALIDADE = k"
    echo "COMMIT;"
  } | sqlite3 -bail "$dir/valmo.db"
  return_file "$n" >"$dir/cnab240.ret"
  [ -z "${VALMO_KEEP:-}" ] || { mkdir -p "$VALMO_KEEP/$n" && cp "$dir/valmo.db" "$VALMO_KEEP/$n/valmo.db.orig"; }

  rss[return,$n]=$(cd "$dir" && peak return.out return cnab240 cnab240.ret)
  if [ "$n" = 1 ]; then
    truncate -s 1G "$dir/big.ret"
    no_end=$(cd "$dir" && return_peak big.out big.ret 2 "$long_line")
    zero=$(cd "$dir" && return_peak zero.out /dev/zero 2 "$long_line")
    empty_lines >"$dir/empty.ret"
    empty=$(cd "$dir" && return_peak empty.out empty.ret 1 "$first_empty")
    empty_lines header >"$dir/empty.ret"
    header_empty=$(cd "$dir" && return_peak header_empty.out empty.ret 0 "process: enabled")
    header_piped=$(cd "$dir" && return_peak header_piped.out /dev/stdin 0 "process: enabled" < <(empty_lines header))
    blanks_piped=$(cd "$dir" && return_peak blanks_piped.out /dev/stdin 0 "process: enabled" < <(empty_lines header ' '))
    rm -f "$dir/big.ret" "$dir/empty.ret"
  fi
  # The rows matched to an item: those with an ID_TITULO_PAGAR_MODALIDADE.
  rows=$(awk -F '\t' 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == "ID_TITULO_PAGAR_MODALIDADE") c = i; next }
                      /^caption: / { exit } $c != "" { r++ } END { print r + 0 }' "$dir/return.out")
  [ "$rows" -eq "$n" ] || { echo "return printed $rows matched rows, not $n" >&2; exit 1; }
  rss[pay,$n]=$(cd "$dir" && peak pay.out pay cnab240 $payment)
  lines=$(wc -l <"$(head -n 1 "$dir/pay.out")") # a segment A and a B for each item
  [ "$lines" -ge $((2 * n)) ] || { echo "pay wrote $lines lines for $n items" >&2; exit 1; }
  [ -z "${VALMO_KEEP:-}" ] || cp -r "$dir"/. "$VALMO_KEEP/$n"
  rm -rf "$dir"
done

printf '%-7s %9s %14s %12s\n' job N "peak RSS (KB)" bytes/row
for job in return pay; do
  for n in "$@"; do
    printf '%-7s %9s %14s %12s\n' "$job" "$n" "${rss[$job,$n]}" \
      "$(awk -v a="${rss[$job,$n]}" -v b="${rss[$job,1]}" -v n="$n" 'BEGIN { print n == 1 ? "-" : int((a - b) * 1024 / n + 0.5) }')"
  done
done
printf '%-7s %9s %14s %12s\n' return "1G no LF" "$no_end" - return /dev/zero "$zero" - return "100M LF" "$empty" - \
  return "H+100M LF" "$header_empty" - return "H+LF pipe" "$header_piped" - return "H+SP pipe" "$blanks_piped" -
