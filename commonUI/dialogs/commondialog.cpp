/*
 * Runs add, delete, save and load for probes, scans and wedges as short transactions with the
 * user's questions in between. A step copies what a question needs into plain values, lets its
 * transaction end, asks, and then looks the file and item up again by id and name in a new
 * transaction, since pointers may not outlive the pause. Adding and deleting share one routine
 * each for probes and scans, steered by a table of strings and functions. Loads apply a document
 * to the existing item, and a failure partway undoes the branch before the transaction closes.
 * Refusals and exceptions in these operations end as false or an empty name, with a message box, a
 * log line or both.
 */
#include "commonUI/dialogs/commondialog.h"

#include "commonUI/widgets/inputdialog.h"
#include "config/config.h"
#include "config/configproductmap.h"
#include "config/file.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/productvalue.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/paut.h"
#include "config/productlimits.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "enums/catalogue.h"
#include "enums/configenums.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdoc.h"
#include "paramsys/paramlist.h"
#include "paramsys/paramlistt.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/dialogprovider.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

namespace zel::gui {

using param::ParamDoc;
using param::Transaction;

namespace {

// Takes the context as an argument because the shared routines serve two contexts. The table's
// strings are only marked for translation and are looked up here at the time of use, so they
// follow the translators installed by then.
QString tr(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// The callers in this code hold a Transaction while they call this and while they use the pointer
// it returns.
config::Config* configOf(const QString& fileId)
{
    // Throwing here gives the callers one error path for a missing system and for a missing file
    // list.
    if (!param::System::exists() || !param::System::instance()->files())
        throw param::ChildNotFoundException(QStringLiteral("there is no open file %1").arg(fileId));
    param::Param* file = (*param::System::instance()->files())[fileId];
    // The cast is unchecked: it relies on the children of the file list being config::File
    // objects.
    return static_cast<config::File*>(file)->config();
}

// Like configOf, to be called with a transaction held. The name is the probe's object name, not
// the label shown to the user.
config::Probe* probeOf(const QString& fileId, const QString& probeName)
{
    return static_cast<config::Probe*>((*configOf(fileId)->probes())[probeName]);
}

void logFailure(const QString& signature, const char* separator, const QString& message)
{
    logger::error(signature + QLatin1String(separator) + message);
}

// What tells the probe and the scan procedures apart.
struct ListKind
{
    // Translation context of the strings below; it must match the context given to
    // QT_TRANSLATE_NOOP, or the lookup finds no translation.
    const char* context;
    // Names addProbe or addScan in the log, so only addItem uses it; deleteItem is given its own
    // signature by the caller.
    const char* signature;
    const char* quantityWarning;
    // The %1 is filled with the text from typeName, and the result is also the key by which the
    // user's choice is found again.
    const char* newLabel;
    const char* dialogText;
    const char* lastItemWarning;
    const char* deleteQuestion;
    // Exclusive upper bound: addItem tries the kinds 0 to typeCount - 1, so the enum values must
    // run from 0 without gaps.
    int typeCount;
    param::ParamList* (*list)(config::Config*);
    bool (*canAdd)(const QString&);
    // Judges by product and PA/UT mode. It opens a transaction of its own while addItem already
    // holds one, so transactions have to nest.
    bool (*isAllowed)(QString, int);
    // Asks an existing item whether its user type parameter admits the kind; addItem skips it when
    // the list is empty.
    bool (*isValidType)(param::Param* first, int type);
    // The item must come from this kind's own list, since the functions cast it without a check.
    void (*applyType)(param::Param* item, int type);
    QString (*typeName)(int type);
};

// Filled by position, so the entries must keep the order of ListKind's fields. Two swapped strings
// would still compile and would show the wrong text.
const ListKind probeKind {
    "YProbeContent",
    "QString zel::gui::CommonDialog::addProbe(QWidget*, QString)",
    QT_TRANSLATE_NOOP("YProbeContent", "Reached maximum probe quantity."),
    QT_TRANSLATE_NOOP("YProbeContent", "New %1 Probe"),
    QT_TRANSLATE_NOOP("YProbeContent", "Create new probe"),
    QT_TRANSLATE_NOOP("YProbeContent", "Cannot delete the only probe left."),
    QT_TRANSLATE_NOOP("YProbeContent", "Are you sure you want to delete Probe \"%1\"?"),
    enums::Probe::UserType::Value::count(),
    [](config::Config* c) -> param::ParamList* { return c->probes(); },
    &config::canAddProbe,
    &CommonDialog::isProbeUserTypeAllowed,
    [](param::Param* first, int type) {
        // An item of another class gives null here, and the kind is then not offered.
        auto* probe = dynamic_cast<config::Probe*>(first);
        return probe && probe->userType()->isValidValue(enums::Probe::UserType::Value(enums::Probe::UserType::E(type)));
    },
    [](param::Param* item, int type) {
        static_cast<config::Probe*>(item)->userType()->setValue(
            enums::Probe::UserType::Value(enums::Probe::UserType::E(type)));
    },
    [](int type) { return enums::Probe::UserType::Value(enums::Probe::UserType::E(type)).toUiString(); },
};

// Same layout as probeKind; a field added to ListKind needs its entry at the same place in both
// tables.
const ListKind scanKind {
    "YScanContent",
    "QString zel::gui::CommonDialog::addScan(QWidget*, QString)",
    QT_TRANSLATE_NOOP("YScanContent", "Reached maximum scan quantity."),
    QT_TRANSLATE_NOOP("YScanContent", "New %1 Scan"),
    QT_TRANSLATE_NOOP("YScanContent", "Create new scan"),
    QT_TRANSLATE_NOOP("YScanContent", "Cannot delete the only scan left."),
    QT_TRANSLATE_NOOP("YScanContent", "Are you sure you want to delete Scan \"%1\"?"),
    enums::Scan::UserType::Value::count(),
    [](config::Config* c) -> param::ParamList* { return c->scans(); },
    &config::canAddScan,
    &CommonDialog::isScanUserTypeAllowed,
    [](param::Param* first, int type) {
        auto* scan = dynamic_cast<config::Scan*>(first);
        return scan && scan->userType()->isValidValue(enums::Scan::UserType::Value(enums::Scan::UserType::E(type)));
    },
    [](param::Param* item, int type) {
        static_cast<config::Scan*>(item)->userType()->setValue(
            enums::Scan::UserType::Value(enums::Scan::UserType::E(type)));
    },
    [](int type) { return enums::Scan::UserType::Value(enums::Scan::UserType::E(type)).toUiString(); },
};

// Works in three transactions: one checks the quantity, one builds the choices, and one makes the
// change after the user has chosen. An empty result covers a refusal, a cancelled dialog and an
// exception alike.
QString addItem(const ListKind& kind, QWidget* parent, const QString& fileId)
{
    QStringList labels;
    // Maps a label to what it stands for: "+2" means a new item of kind 2, and a text without the
    // plus is the object name of the item to copy.
    QMap<QString, QString> keys;
    QString failure;
    try {
        // Kept outside the block so that the warning appears after the transaction has ended.
        bool refused = false;
        {
            Transaction guard;
            param::ParamList* list = kind.list(configOf(fileId));
            // The limit itself is the last quantity allowed: with maxQty 8, a list of 7 passes and
            // a list of 8 is refused.
            refused = !kind.canAdd(fileId) || unsigned(list->count()) >= list->maxQty();
        }
        if (refused) {
            MessageBox::warning(tr(kind.context, kind.quantityWarning));
            return QString();
        }
        {
            Transaction guard;
            param::ParamList* list = kind.list(configOf(fileId));
            // Without a first item there is nothing to ask about a kind: the
            // admitted kinds are offered as they are.
            param::Param* first = list->count() > 0 ? list->children().first() : nullptr;
            for (int type = 0; type < kind.typeCount; ++type) {
                // With an item present, both the item's own parameter and the file's mode must
                // admit the kind; on an empty list the mode alone decides.
                if ((first && !kind.isValidType(first, type)) || !kind.isAllowed(fileId, type))
                    continue;
                const QString label = tr(kind.context, kind.newLabel).arg(kind.typeName(type));
                labels.append(label);
                keys.insert(label, QStringLiteral("+%1").arg(type));
            }
            for (param::Param* item : list->children()) {
                const QString label = tr(kind.context, "Copy %1").arg(item->uiNameLong());
                labels.append(label);
                keys.insert(label, item->objectName());
            }
        }
        // Nothing to create and nothing to copy: return without showing an empty dialog.
        if (labels.isEmpty())
            return QString();

        InputDialog dialog(parent);
        dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
        dialog.setComboBoxItems(labels);
        dialog.setLabelText(tr(kind.context, kind.dialogText));
        dialog.setWindowTitle(tr(kind.context, kind.dialogText));
        // Preselects the first label, which is a new item if some kind was admitted and a copy
        // otherwise.
        dialog.setTextValue(labels.first());
        dialog.setMinimumWidth(600);
        const bool accepted = DialogProvider::instance()->exec(dialog) == QDialog::Accepted;
        const QString chosen = dialog.textValue();
        // A text that is not among the labels has no key, and going on would look up an item by an
        // empty name.
        if (!accepted || chosen.isEmpty() || !keys.contains(chosen))
            return QString();

        QString name;
        // A null reason asks for the verdict alone.
        QString reason(QLatin1String(""));
        {
            Transaction guard;
            // The list is fetched again, because the one used for the labels belongs to a
            // transaction that ended before the dialog opened.
            param::ParamList* list = kind.list(configOf(fileId));
            // The item joins the list before it gets its kind or content, so that both are set on
            // a child already in place. Validation comes after that.
            param::Param* item = list->addChild(QString());
            const QString key = keys.value(chosen);
            if (key.startsWith(QLatin1Char('+'))) {
                // Drops the plus and reads the number: "+2" gives kind 2.
                kind.applyType(item, key.mid(1).toInt());
            } else {
                // A copy goes through a document: the chosen item is written into it and the
                // document is then applied to the new item.
                const ParamDoc doc((*list)[key], ParamDoc::normal);
                list->applyDocumentToChild(doc, item);
            }
            // A refused addition is rolled back: the last item is then an old
            // one, whose name must not be taken for the new item's.
            const bool valid = Transaction::Validate(reason);
            // finish() stands first so that it runs whatever the verdict; with the operands
            // swapped, a failed validation would skip it. The name is read from the last child,
            // where the new item was appended.
            if (Transaction::finish() && valid)
                name = list->children().last()->objectName();
            else if (reason.isEmpty())
                reason = tr(kind.context, "The configuration refused the change.");
        }
        if (name.isEmpty())
            failure = reason;
        else
            return name;
    } catch (const Exception& e) {
        // An exception is logged without a box; the box below is for an addition the configuration
        // refused.
        logFailure(QLatin1String(kind.signature), " : ", e.message());
        return QString();
    }
    // The reason in the box's own text, not behind Show Details.
    MessageBox::warning(tr(kind.context, kind.dialogText) + QStringLiteral(":\n") + failure);
    return QString();
}

// Reads the long name and the count, asks, and then removes in a second transaction. False means
// the item was kept, whether by the user's answer, a refusal or an exception.
bool deleteItem(const ListKind& kind, const QString& signature, const QString& fileId, const QString& name)
{
    try {
        QString longName;
        int count = 0;
        {
            Transaction guard;
            param::ParamList* list = kind.list(configOf(fileId));
            longName = (*list)[name]->uiNameLong();
            count = list->count();
        }
        // Checked before the question, so the user is not asked to confirm a removal that cannot
        // happen. With two items the question appears; with one, the warning does.
        if (count <= 1) {
            MessageBox::warning(tr(kind.context, kind.lastItemWarning));
            return false;
        }
        // No is the preset answer, so a hasty confirmation keeps the item.
        const QMessageBox::StandardButton answer = MessageBox::question(
            tr(kind.context, kind.deleteQuestion).arg(longName), QString(), QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        bool removed = false;
        // A null reason asks for the verdict alone.
        QString reason(QLatin1String(""));
        {
            Transaction guard;
            param::ParamList* list = kind.list(configOf(fileId));
            // Looked up by name again, as the list may have changed while the question was open.
            list->removeChild((*list)[name]);
            const bool valid = Transaction::Validate(reason);
            removed = Transaction::finish() && valid;
        }
        // A refused removal says why, as a refused addition does.
        if (!removed)
            MessageBox::warning(reason.isEmpty() ? tr(kind.context, "The configuration refused the change.") : reason);
        return removed;
    } catch (const Exception& e) {
        logFailure(signature, " : ", e.message());
        return false;
    }
}

// Takes back what a failed load changed below one list, the probes or a
// probe's wedge holder: the open transaction must not commit half a file. As
// at a transaction's end, lists go first (they bring removed items back and
// drop added ones), shallowest first, then the plain and computed values.
void collectAffected(param::Param* p, int pass, QList<param::Param*>& out)
{
    // A parent is appended before its children are visited, so within one pass an ancestor comes
    // ahead of its descendants.
    if (p->rollbackPass() == pass && Transaction::isAffected(p))
        out.append(p);
    for (param::Param* child : p->children())
        collectAffected(child, pass, out);
}

// Reaches the list and what lies below it; affected parameters elsewhere in the configuration stay
// as they are.
void rollbackBranch(param::ParamList* list)
{
    for (int pass = 0; pass < 3; ++pass) {
        for (;;) {
            // Collected afresh after each single rollback: restoring a list can drop or bring back
            // children, which would leave pointers in an older collection stale.
            QList<param::Param*> affected;
            collectAffected(list, pass, affected);
            if (affected.isEmpty())
                break;
            affected.first()->rollback();
            // Taking the entry out of the affected set is what lets the loop end; otherwise the
            // next round would collect the same parameter again.
            Transaction::removeAffected(affected.first());
        }
    }
}

// Ends a load: the values read are validated and committed, or rolled back
// with the reason kept. A load is reported as done only when committed.
bool finishLoad(QString& message)
{
    // A null reason asks for the verdict alone.
    QString reason(QLatin1String(""));
    const bool valid = Transaction::Validate(reason);
    // As in addItem, finish() comes first so that a failed validation still ends the transaction.
    if (Transaction::finish() && valid)
        return true;
    // The message is written on failure only, and a refusal without a reason still gets a text for
    // the box.
    message = reason.isEmpty() ? QCoreApplication::translate("YModuleManager", "The values of the file are not valid.") : reason;
    return false;
}

// Picks the preset answer to the wedge questions when a probe is saved or loaded. The match is
// case-sensitive and at the start: "T1-x" counts, "t1-x" does not.
bool isT1Wedge(const config::Probe* probe)
{
    return probe->wedge()->model()->value().value().startsWith(QLatin1String("T1-"));
}

// A product with simultaneous PA and UT admits both groups. Otherwise PA admits the phased array
// kinds, UT the others, and a further mode admits both.
bool allowedFor(const QString& fileId, bool phasedArray)
{
    Transaction guard;
    const config::Config* config = configOf(fileId);
    const QHash<QString, QVariant> map = config->productMap()->value();
    if (config::productValue(map, QStringLiteral("limits/simultaneousPAUT"), false))
        return true;
    switch (config->paut()->value().value()) {
    case enums::PAUT::PA:
        return phasedArray;
    case enums::PAUT::UT:
        return !phasedArray;
    default:
        return true;
    }
}

} // namespace

bool CommonDialog::isProbeUserTypeAllowed(QString fileId, int userType)
{
    // Relies on the order of the enum: kinds 0 and 1 count as phased array, 2 and up do not. In UT
    // mode kind 1 is therefore refused and kind 2 admitted.
    return allowedFor(fileId, userType <= 1);
}

bool CommonDialog::isScanUserTypeAllowed(QString fileId, int userType)
{
    // The scan kinds split later than the probe kinds: 0 to 3 count as phased array. In PA mode
    // kind 3 is admitted and kind 4 refused.
    return allowedFor(fileId, userType <= 3);
}

QString CommonDialog::addProbe(QWidget* parent, QString fileId)
{
    return addItem(probeKind, parent, fileId);
}

QString CommonDialog::addScan(QWidget* parent, QString fileId)
{
    return addItem(scanKind, parent, fileId);
}

bool CommonDialog::deleteProbe(QWidget*, QString fileId, QString probeName)
{
    return deleteItem(probeKind, QStringLiteral("bool zel::gui::CommonDialog::deleteProbe(QWidget*, QString, QString)"),
                      fileId, probeName);
}

bool CommonDialog::deleteScan(QWidget*, QString fileId, QString scanName)
{
    return deleteItem(scanKind, QStringLiteral("bool zel::gui::CommonDialog::deleteScan(QWidget*, QString, QString)"),
                      fileId, scanName);
}

bool CommonDialog::saveWedgeFile(QString fileName, QString fileId, QString probeName)
{
    const char* const context = "YModuleManager";
    bool saved = false;
    QString message;
    try {
        // Lives inside the try block, so it has ended before the error box further down is shown.
        Transaction guard;
        const ParamDoc doc(probeOf(fileId, probeName)->wedge(), ParamDoc::normal);
        // The document is const, so a temporary copy does the saving. A false result without an
        // exception leaves the message empty, and the box then shows no details.
        saved = ParamDoc(doc).save(fileName);
    } catch (const Exception& e) {
        message = e.message();
        logFailure(QStringLiteral("bool zel::gui::CommonDialog::saveWedgeFile(QString, QString, QString)"),
                   " save exception: ", message);
    }
    if (saved)
        return true;
    MessageBox::error(tr(context, "Error saving wedge data"), tr(context, "Error saving wedge data"), message);
    return false;
}

bool CommonDialog::loadWedgeFile(QString fileName, QString fileId, QString probeName)
{
    const char* const context = "YModuleManager";
    QString message;
    bool loaded = false;
    try {
        Transaction guard;
        try {
            config::Probe* probe = probeOf(fileId, probeName);
            config::Wedge* wedge = probe->wedge();
            ParamDoc doc;
            doc.load(fileName);
            try {
                // The document is applied through the holder, the wedge's parent list, which is
                // also the branch to undo on failure.
                probe->wedgeHolder()->applyDocumentToChild(doc, wedge);
            } catch (const Exception&) {
                // Must happen while the transaction is still open; the exception then goes on to
                // the next catch, which keeps its message.
                rollbackBranch(probe->wedgeHolder());
                throw;
            }
            loaded = finishLoad(message);
        } catch (const Exception& e) {
            message = e.message();
        }
    } catch (const Exception& e) {
        // The inner catch deals with errors of the load itself; one raised by the guard lies
        // outside that block and ends here.
        message = e.message();
    }
    if (loaded)
        return true;
    // Reached after an exception as well as after a refused validation, with the message holding
    // the text of whichever it was.
    logFailure(QStringLiteral("bool zel::gui::CommonDialog::loadWedgeFile(QString, QString, QString)"),
               " load exception: ", message);
    MessageBox::error(tr(context, "The file may be corrupted or does not contain information on a wedge."),
                      tr(context, "Error loading wedge data"), message);
    return false;
}

bool CommonDialog::saveProbeFile(QString fileName, QString fileId, QString probeName)
{
    const char* const context = "YModuleManager";
    const QString signature = QStringLiteral("bool zel::gui::CommonDialog::saveProbeFile(QString, QString, QString)");
    bool saved = false;
    QString message;
    try {
        QString title;
        QMessageBox::StandardButton defaultAnswer = QMessageBox::No;
        int wedgeType = 0;
        int n = 0;
        {
            Transaction guard;
            config::Probe* probe = probeOf(fileId, probeName);
            // Position in the list counted from 1 for the user: the first probe has index 0 and is
            // shown as 1.
            n = probe->probeList()->children().indexOf(probe) + 1;
            title = tr(context, "Save probe %1").arg(n);
            if (isT1Wedge(probe))
                defaultAnswer = QMessageBox::Yes;
            wedgeType = probe->wedge()->wedgeType()->value().toInt();
        }
        // Stays false without a question when the probe has no wedge, and the empty holder is then
        // left out of the file.
        bool withWedge = false;
        if (wedgeType != enums::Wedge::Type::None)
            withWedge = MessageBox::question(tr(context, "Is wedge %1 integrated?").arg(n), title, defaultAnswer)
                == QMessageBox::Yes;
        {
            Transaction guard;
            config::Probe* probe = probeOf(fileId, probeName);
            ParamDoc doc(probe, ParamDoc::normal);
            QDomElement root = doc.documentElement();
            // Wedge position and connector are left out of the file in either case; the holder
            // joins them unless the user wanted the wedge. So Yes drops two elements and No drops
            // three.
            QStringList dropped { probe->wedgePos()->objectName(), probe->connector()->objectName() };
            if (!withWedge)
                dropped.append(probe->wedgeHolder()->objectName());
            for (const QString& tag : dropped) {
                const QDomElement element = root.firstChildElement(tag);
                // Elements share their data with the document, so removing one through root
                // changes what doc.save() writes. The probe itself is not touched.
                if (!element.isNull())
                    root.removeChild(element);
            }
            saved = doc.save(fileName);
        }
    } catch (const Exception& e) {
        message = e.message();
        logFailure(signature, " save exception: ", message);
    }
    if (saved)
        return true;
    MessageBox::error(tr(context, "Error saving probe data"), tr(context, "Error saving probe data"), message);
    return false;
}

bool CommonDialog::loadProbeFile(QString fileName, QString fileId, QString probeName)
{
    const char* const context = "YModuleManager";
    QString message;
    bool loaded = false;
    try {
        ParamDoc doc;
        // Read before a transaction is opened, so an unreadable file ends in the catch below with
        // the probe untouched.
        doc.load(fileName);
        QDomElement root = doc.documentElement();
        QDomElement wedgeElement;
        QMessageBox::StandardButton defaultAnswer = QMessageBox::No;
        int n = 0;
        {
            Transaction guard;
            config::Probe* probe = probeOf(fileId, probeName);
            // The element belongs to the document, not to the probe, so it stays usable after this
            // transaction ends.
            wedgeElement = root.firstChildElement(probe->wedgeHolder()->objectName());
            const QDomElement connector = root.firstChildElement(probe->connector()->objectName());
            // The probe's connector is never taken from a file.
            if (!connector.isNull())
                root.removeChild(connector);
            n = probe->probeList()->children().indexOf(probe) + 1;
            if (isT1Wedge(probe))
                defaultAnswer = QMessageBox::Yes;
        }
        if (!wedgeElement.isNull()) {
            // Steps from the holder to its first child, the wedge, and on to the model. A missing
            // step gives a null element, whose own lookups are null too, so the name falls back to
            // "unidentified".
            const QDomElement model = wedgeElement.firstChildElement().firstChildElement(QStringLiteral("model"));
            QString wedgeName = model.attribute(QStringLiteral("leafValue"));
            if (model.isNull() || !model.hasAttribute(QStringLiteral("leafValue")))
                wedgeName = tr(context, "unidentified");
            const QMessageBox::StandardButton answer = MessageBox::question(
                tr(context, "Also load wedge \"%1\"?\n(this will overwrite the current wedge %2)").arg(wedgeName).arg(n),
                tr(context, "File also contains a wedge..."), defaultAnswer);
            // Without the element the document no longer carries a wedge when it is applied below.
            if (answer != QMessageBox::Yes)
                root.removeChild(wedgeElement);
        }
        // Opened after the question has been answered; the probe is then looked up anew.
        Transaction guard;
        config::Probe* probe = probeOf(fileId, probeName);
        try {
            probe->probeList()->applyDocumentToChild(doc, probe);
        } catch (const Exception&) {
            // Undoes from the probe list down, since the document is applied through that list.
            // The guard is still open here and closes as the rethrown exception leaves the block.
            rollbackBranch(probe->probeList());
            throw;
        }
        loaded = finishLoad(message);
    } catch (const Exception& e) {
        // A document that could not be read is never applied.
        message = e.message();
    }
    if (loaded)
        return true;
    logFailure(QStringLiteral("bool zel::gui::CommonDialog::loadProbeFile(QString, QString, QString)"),
               " load exception: ", message);
    MessageBox::error(tr(context, "The file may be corrupted or does not contain information on a probe."),
                      tr(context, "Error loading probe data"), message);
    return false;
}

} // namespace zel::gui
