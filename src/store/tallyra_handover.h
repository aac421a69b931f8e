#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Handing the inventory over to the stock program Tallyra: its inventory and
// journal in its data folder, and a network folder another PC takes them from.

// The command line asks for the unattended hand-over: its one argument is
// "TRANSFER" in any case. `arguments` excludes the program's own name.
bool isTransferCommandLine(const QStringList& arguments);

struct HandOverPlaces {
    QString ownInventory; // the inventory folder + "Total_Inventory.txt"
    QString tallyraFolder; // Tallyra's data folder, without a final separator
    QString tallyraOptionsFile; // Tallyra-Options.txt
};

// Why a hand-over does not start; tested in this order before any file is touched.
enum class HandOverRefusal {
    None,
    RootFolder, // the inventory folder is the root of drive C
    NoFileOutput, // the inventory folder is "NOFILE"
    RecordsChanged, // records changed since the last sorted rewrite
    NoInventory, // there is no own inventory to hand over
    SameFile, // Tallyra's inventory is the own inventory itself
    Utf16Inventory, // the own inventory is saved as UTF-16 text, which Tallyra cannot read
};
HandOverRefusal handOverRefusal(const QString& inventoryFolder, bool inventoryChanged, const HandOverPlaces& places);

// Why the hand-over does not start, after the refusals above: our inventory or
// Tallyra's inventory, journal or options is no regular file of a size we read
// (a folder, a pipe, a device, a link to nothing, a huge file), which would stop
// it half done or never let it end. Names the file; empty when it may start.
QString handOverFileRefusal(int language, const HandOverPlaces& places);

struct StepResult {
    bool ok = false;
    QString errorText; // the file that failed and why, in the writers' words; empty on success
    QString failedPath; // the file that could not be read or written
    QString reason; // errorText without the file's name
    bool notRead = false; // failedPath could not be read; else it could not be written
};

// Backs Tallyra's inventory up (when there is one) and puts a copy of the own
// in its place; when either fails, Tallyra's inventory stays as it was.
StepResult replaceTallyraInventory(const HandOverPlaces& places, const QString& stamp);

// Backs Tallyra's journal up (when there is one) and replaces it by an empty
// one: no pair was removed. On failure the old journal stays.
StepResult writeNullJournal(const QString& tallyraFolder, const QString& stamp);

// The network folder of fields 45 ("YES" exactly) and 46 of Tallyra-Options.txt;
// empty when the network copy is off or the file is missing or short.
QString GetNetworkInventoryFolder(const QString& optionsFile);

// The batch file another PC runs from the network folder: it copies the
// network inventory into its own data folder and starts this program there
// for an unattended hand-over. Sixteen fixed lines, CR LF after each.
QByteArray moveNetworkInventoryBatch();

struct NetworkCopyResult {
    bool skipped = false; // the network folder holds the own inventory itself
    StepResult step;
};

// Our inventory, Tallyra's (empty) journal and the batch file into `networkFolder`,
// the batch last so it never takes over files that did not arrive; stops at a failure.
NetworkCopyResult copyToNetworkFolder(const HandOverPlaces& places, const QString& networkFolder);
