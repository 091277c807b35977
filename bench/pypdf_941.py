#!/usr/bin/python3
# The baseline bench_941 times beside the program: the same job done with pypdf (Debian
# python3-pypdf), never a part of the program. The job file (JSON) names each page file's template,
# the pages to leave out of the merged file (1-based) and the values to set; each run fills and saves every page
# file, then merges them into one file. Prints the seconds one run took, the median of `runs`.
import json
import os
import statistics
import sys
import time

from pypdf import PdfReader, PdfWriter


def run(job, folder):
    pages = []
    for n, part in enumerate(job["parts"], start=1):
        reader = PdfReader(part["template"])
        # A check box's state is a name: pypdf writes the value as given, so it is given as one.
        kinds = {name: field.get("/FT") for name, field in (reader.get_fields() or {}).items()}
        values = {name: ("/" + value if kinds.get(name) == "/Btn" else value)
                  for name, value in part["values"].items()}
        writer = PdfWriter()
        writer.clone_document_from_reader(reader)
        for page in writer.pages:
            writer.update_page_form_field_values(page, values)
        path = os.path.join(folder, "page%d.pdf" % n)
        with open(path, "wb") as out:
            writer.write(out)
        drop = set(part.get("drop", []))
        # pypdf of Debian 12 cannot delete a page it has read: the page is left out when merging.
        pages.append((path, [i for i in range(len(reader.pages)) if i + 1 not in drop]))
    merged = PdfWriter()
    for path, kept in pages:
        merged.append(path, pages=kept, excluded_fields=[])
    with open(os.path.join(folder, "merged.pdf"), "wb") as out:
        merged.write(out)


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        job = json.load(f)
    runs = int(sys.argv[2])
    folder = os.path.dirname(os.path.abspath(sys.argv[1]))
    run(job, folder)  # the modules and files warmed, as the program's iterations are
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        run(job, folder)
        times.append(time.perf_counter() - start)
    print("%.6f" % statistics.median(times))


if __name__ == "__main__":
    main()
