#pragma once
// Print to PDF: while it is on, each printer document is captured as a
// PostScript work file of the job's work folder ("tempps<n>.ps"); when the
// print (or the multi-page sequence) ends, Ghostscript turns the work files
// into the PDF, one conversion per paper size, and joins them in order.
// Existing PDF files can be included, and PDF files joined, by compiled
// programs. Statuses are the ones named at each call.
#include <string>

#include "graphics/printer_device.h"

// Starts print to PDF into path (created or emptied once the PDF printer
// and the converter were found). Status 0 ready, 1 the file cannot be
// opened for writing, 2 no PDF printer, 3 no converter. Nothing while
// multi-page printing is on.
void set_save_pdf_file(const std::string& path, int& status);
// The compiled programs' form: a blank-padded name, cut to 259 characters.
void set_save_pdf_file_f(const char* name, int length, int& status);
// The page is printed by making a temporary PDF and printing that.
void set_print_via_pdf(int& status);
// Appends an existing PDF to the PDF being made (built beside the
// multi-page calls it ends and starts again, in files/pdf_include.cpp). Status 0 done, 1 no
// multi-page printing, 2 no print to PDF, 3 no PDF name, 4 the file does not
// exist, 5 no converter, 6 the converter failed.
void include_pdf_file(const std::string& path, int& status);
// Joins in1 and in2 (both or neither) into out; neither: the join list.
// Status 0 done, 1 out cannot be written, 2 in1 missing, 3 in2 missing,
// 4 no converter, 5 the converter failed, 6 a listed file missing.
void merge_to_pdf(const std::string& out, const std::string& in1, const std::string& in2,
                  int& status);
void merge_to_pdf_f(const char* out, const char* in1, const char* in2, int length, int& status);
// Appends a name to the join list (an empty name clears it).
void add_merge_input(const std::string& name);
void add_merge_input_f(const char* name, int length);
// Converts and joins the captured pages into the PDF, prints a temporary
// PDF, deletes the work files and switches print to PDF off.
void print_finish_pdf();
// The captured work files converted (each on its own) and joined in order
// into the PDF: result 0 done, 1 no converter, 2 a conversion or join
// failed (the PDF then is as it was before that work file, or removed
// when it had no pages yet).
void convert_ps_to_pdf(const std::string& pdf, int& result);
// Prints a PDF file on the current queue: 1 done, 0 not.
int print_pdf_file(const std::string& path);
// Whether this page's paper differs from the last one's inside a
// multi-page PDF sequence; then the sequence goes on in a new work file.
int paper_size_changed();
void split_pdf_on_paper_change();
// 1 and the converter's path, or 0 and an empty path.
int find_ghostscript(std::string& path);
// One converter run: status 0 it ran and succeeded, 1 it cannot be started,
// 2 it failed or overran its time.
void run_ghostscript(const std::string& program, const std::string& options, const std::string& out,
                     const std::string& in1, const std::string& in2, int& status);
// 1 and the name (and port when asked) of the PDF printer, else 0.
int find_cutepdf_printer(std::string& name, std::string* port);
// The work file the current printer document is written into while print
// to PDF is on (the first page of a sequence opens its first one); empty
// otherwise.
std::string pdf_capture_file();
// The printer a new document's context is made on: while print to PDF is
// on, one that writes the pages' PostScript into the work file.
yv::printer::Choice pdf_capture_choice(yv::printer::Choice choice);

// The print command's steps: whether the printer set-up is asked again
// (ask as worked out without print to PDF), and the printer current before
// a run, put back after a run that leaves a PDF sequence open.
bool pdf_ask_setup(bool ask, int sameSetup);
struct Pdf_Printer_Memo {
  std::string name;
  int open = 0;
  bool kept = false;
};
Pdf_Printer_Memo pdf_remember_printer();
void pdf_restore_printer(const Pdf_Printer_Memo& memo);
