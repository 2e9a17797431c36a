#pragma once
// The queues of the system's print service and the paper sizes each one
// offers, read from the service's own configuration files: printers.conf
// lists the queues, ppd/<queue>.ppd holds a queue's PostScript printer
// description with its *PageSize entries. The folder is $CUPS_SERVERROOT,
// else /etc/cups. Nothing here talks to the print daemon, so an unreadable
// file simply means "no queue" or "no paper names".
#include <string>
#include <string_view>
#include <vector>

namespace pl::print {

// The configuration folder of the print service.
std::string serverRoot();

// A queue name the print service accepts, and nothing else: 1 to 127
// printable characters without blanks, '/', '\\', '#', quotes or a leading
// dot. Only such names are ever turned into a file name.
bool isPlainQueueName(std::string_view name);

// The queues of printers.conf (<Printer name> and <DefaultPrinter name>
// sections) in file order; where printers.conf cannot be read (it is often
// readable by the service only), the queues that have a description in ppd/,
// in name order. Names that are not plain are left out.
std::vector<std::string> queueNames();

// The paper names of the queue's description, in its order: each *PageSize
// entry's translation text (hex escapes <xx> decoded), or its option keyword
// where it has none; a keyword given twice counts once. Empty when the name
// is not plain, the queue has no description (the file name is matched
// without regard to case, as queue names are), or the file is no printer
// description.
std::vector<std::string> paperNames(std::string_view queue);

// The text of the queue's description; empty when the name is not plain or
// the queue has none.
std::string queueDescription(std::string_view queue);

// The same from the text of a description (for callers that have it).
std::vector<std::string> paperNamesOfDescription(std::string_view text);
// A translation text of a description with its hex runs ("JIS<20>B5")
// decoded, as paperNames gives it.
std::string translationText(std::string_view text);
// The name (as paperNames gives it) of the description's *DefaultPageSize;
// empty when it names no *PageSize entry.
std::string defaultPaperOfDescription(std::string_view text);

}  // namespace pl::print
