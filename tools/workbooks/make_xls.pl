#!/usr/bin/perl
# Writes an empty workbook in the older binary spreadsheet format (BIFF8): PayItems.xls.
# Usage: make_xls.pl <output.xls>
use strict;
use warnings;
use Spreadsheet::WriteExcel;

my $out = shift or die "usage: make_xls.pl <output.xls>\n";
my $tmp = "$out.part";
my $book = Spreadsheet::WriteExcel->new($tmp) or die "make_xls.pl: cannot create $tmp: $!\n";
$book->add_worksheet('Sheet1');
$book->close() or die "make_xls.pl: cannot write $tmp\n";
rename($tmp, $out) or die "make_xls.pl: cannot move $tmp to $out: $!\n";
