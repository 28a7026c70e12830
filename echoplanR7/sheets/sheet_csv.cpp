// The sheet's CSV export: the choice of configuration or data (scan, frames,
// focal laws, format), the target file and the document that writes it.
#include "echoplanR7/sheets/sheet.h"

#include "config/config.h"
#include "config/csv/configcsvdoc.h"
#include "config/file.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encodersconfigframeqty.h"
#include "config/inspection/encoderssetup.h"
#include "config/prefs.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "dorvutils/storage.h"
#include "dorvutils/writefailure.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leafindex.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/csv/datacsvdoc.h"
#include "ylib/dialogprovider.h"
#include "ylib/logexceptions.h"
#include "ylib/messagebox.h"
#include "ylib/programsettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using zel::param::Transaction;

// `failure` gets what the document says of a failed write.
bool writeWithDocument(Sheet* sheet, const Sheet::CsvExport& request, QString* failure)
{
    // Taking the base class lets both kinds of document share the write. The failure text is read
    // here because the temporary document is gone once the caller's statement ends.
    const auto written = [&](zel::config::CSVDoc&& doc) {
        const bool ok = doc.writeFile(request.path);
        *failure = doc.failureMessage();
        return ok;
    };
    if (!request.data)
        return written(zel::config::ConfigCSVDoc(sheet, -1));
    return written(zel::session::DataCSVDoc(sheet, request.scan, request.firstFrame, request.endFrame,
                                            request.firstFocalLaw, request.endFocalLaw, request.raw));
}

// May throw a storage exception, which slotCreateCSV turns into an unknown count of -1.
int countFrames(const zel::config::File& file)
{
    zel::config::EncodersConfig* encoders = file.config()->encoders();
    // The grid's frames, where the data document ends too.
    if (encoders->setup()->isEncoded())
        return int(encoders->frameQty()->value().value());
    return file.storage().frameQty();
}

// The writer lives in a function-local static, created on first use, so it can be installed during
// start-up whatever the order of initialisation. An empty function means that writeWithDocument
// does the work.
Sheet::CsvWriter& csvWriter()
{
    static Sheet::CsvWriter writer;
    return writer;
}

// Kept in the same way as the writer; while it is empty, countFrames is used.
Sheet::CsvFrameCounter& csvFrameCounter()
{
    static Sheet::CsvFrameCounter counter;
    return counter;
}

// Whether the file can be opened for writing; one that did not exist is
// not left behind.
// Empty when the path takes a file, else why not.
QString cannotWriteCause(const QString& path)
{
    // Append keeps the contents of an existing file, which WriteOnly alone would truncate before
    // the export has even begun. Whether the file existed must be asked before open(), because
    // opening creates it.
    QFile file(path);
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return zel::writeFailureCause(file);
    file.close();
    if (!existed)
        file.remove();
    return QString();
}

// Builds a box that counts from 1, as the user sees frames and focal laws. The range is set before
// the value, since a new QSpinBox ends at 99 and would cut a value of 500 down to that. An unknown
// maximum of -1 gives the range 1 to 1, and the value is clamped to 1.
QSpinBox* rangeBox(QWidget* parent, const QString& name, int maximum, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(1, std::max(1, maximum));
    box->setValue(value);
    return box;
}

// What the export reads of the file before its dialog opens.
struct CsvSource
{
    QString fileId;
    // The kind of export remembered in the preferences; it decides which button is checked at
    // first if the file has data to export.
    bool configMode = true;
    bool analysis = false;
    // Stays -1 when the frames could not be counted.
    int frameCount = -1;
    // The largest beam count among the scans, -1 without scans; it bounds the focal-law boxes.
    int maxBeams = -1;
    QString defaultName;
    // The label shown in the scan box, paired with the scan's index as text, which becomes the
    // item's data.
    QList<QPair<QString, QString>> scans;
};

} // namespace

// Replaces the default for both kinds of export. An empty function brings the default back.
void Sheet::setCsvWriter(CsvWriter writer)
{
    csvWriter() = std::move(writer);
}

// An installed counter is called in place of countFrames, inside the same handling of storage
// exceptions; an empty function restores countFrames.
void Sheet::setCsvFrameCounter(CsvFrameCounter counter)
{
    csvFrameCounter() = std::move(counter);
}

// Reads what the dialog needs, lets the user choose, remembers the choice, asks for a path and
// then writes. Closing the dialog or the file chooser without a choice ends it quietly.
void Sheet::slotCreateCSV()
{
    zel::logger::logExceptions(QStringLiteral("Sheet::slotCreateCSV"), [this] {
        CsvSource source;
        try {
            // This transaction ends with the try block, so none is held while the dialog is open.
            // The dialog works from the values copied into source, and no pointer into the
            // parameter tree is kept for later.
            Transaction guard(true);
            auto* prefs = dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs());
            // Without preferences the configuration is preselected.
            source.configMode = !prefs || prefs->csvMode.value().toInt() == 0;
            source.fileId = windowFileId();
            if (source.fileId.isEmpty())
                return;
            auto* file = static_cast<zel::config::File*>((*zel::param::System::instance()->files())[source.fileId]);
            // A failed count must not stop the export, because the configuration can be written
            // without it. Hence the handler of its own inside the outer one.
            try {
                source.frameCount = csvFrameCounter() ? csvFrameCounter()(*file) : countFrames(*file);
            } catch (const zel::Storage::Exception& e) {
                zel::logger::warn(QStringLiteral("Sheet::slotCreateCSV: %1").arg(e.message()));
                source.frameCount = -1;
            }
            source.analysis = file->isAnalysis();
            // completeBaseName() drops just the last suffix: weld.01.dat becomes weld.01.csv.
            source.defaultName = QFileInfo(file->filePath()).completeBaseName() + QStringLiteral(".csv");
            for (zel::param::Param* p : file->config()->scans()->children()) {
                auto* scan = dynamic_cast<zel::config::Scan*>(p);
                if (!scan)
                    continue;
                source.scans.append(qMakePair(scan->uiNameLong(), QString::number(scan->index()->value().value())));
                // The row of focal laws serves all scans at once, so it reaches up to the longest:
                // scans with 64 and 128 beams give a limit of 128.
                source.maxBeams = std::max(source.maxBeams, int(scan->elements().beamQty()->value().value()));
            }
        } catch (const zel::param::ChildNotFoundException&) {
            // The file was closed meanwhile.
            return;
        }

        // The dialog lives on the stack until this function ends, so its boxes can still be read
        // after it has closed. Its child widgets are deleted with it.
        QDialog dialog(this);
        auto* layout = new QVBoxLayout(&dialog);
        auto* configButton = new QRadioButton(tr("Configuration details"), &dialog);
        configButton->setObjectName(QStringLiteral("csvConfigButton"));
        auto* dataButton = new QRadioButton(tr("Data"), &dialog);
        dataButton->setObjectName(QStringLiteral("csvDataButton"));
        layout->addWidget(configButton);
        layout->addWidget(dataButton);
        auto* group = new QGroupBox(tr("Data Options"), &dialog);
        group->setObjectName(QStringLiteral("csvDataOptions"));
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(new QLabel(tr("Can generate large files"), group));

        auto* formatRow = new QHBoxLayout;
        formatRow->addWidget(new QLabel(tr("Data Format:"), group));
        auto* formatBox = new QComboBox(group);
        formatBox->setObjectName(QStringLiteral("csvFormatBox"));
        formatBox->addItem(tr("Amplitude"), QStringLiteral("0"));
        formatBox->addItem(tr("Raw Data"), QStringLiteral("1"));
        formatRow->addWidget(formatBox);
        groupLayout->addLayout(formatRow);

        auto* scanRow = new QHBoxLayout;
        scanRow->addWidget(new QLabel(tr("Scan(s):"), group));
        auto* scanBox = new QComboBox(group);
        scanBox->setObjectName(QStringLiteral("csvScanBox"));
        // The -1 is the value that CsvExport::scan uses for all scans, so the chosen data can be
        // handed on unchanged.
        scanBox->addItem(tr("All scan(s)"), QStringLiteral("-1"));
        for (const auto& scan : qAsConst(source.scans))
            scanBox->addItem(scan.first, scan.second);
        scanRow->addWidget(scanBox);
        groupLayout->addLayout(scanRow);

        auto* frameRow = new QHBoxLayout;
        frameRow->addWidget(new QLabel(tr("Frame from:"), group));
        QSpinBox* frameFrom = rangeBox(group, QStringLiteral("csvFrameFrom"), source.frameCount, 1);
        frameRow->addWidget(frameFrom);
        frameRow->addWidget(new QLabel(tr("to:"), group));
        QSpinBox* frameTo = rangeBox(group, QStringLiteral("csvFrameTo"), source.frameCount, source.frameCount);
        frameRow->addWidget(frameTo);
        groupLayout->addLayout(frameRow);

        // Both stay null when the file has no scans; the request below tests them for that.
        QSpinBox* lawFrom = nullptr;
        QSpinBox* lawTo = nullptr;
        if (!source.scans.isEmpty()) {
            auto* lawRow = new QHBoxLayout;
            lawRow->addWidget(new QLabel(tr("FL from:"), group));
            lawFrom = rangeBox(group, QStringLiteral("csvLawFrom"), source.maxBeams, 1);
            lawRow->addWidget(lawFrom);
            lawRow->addWidget(new QLabel(tr("to:"), group));
            lawTo = rangeBox(group, QStringLiteral("csvLawTo"), source.maxBeams, source.maxBeams);
            lawRow->addWidget(lawTo);
            groupLayout->addLayout(lawRow);
        }
        layout->addWidget(group);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        auto* exportButton = new QPushButton(tr("Export"), &dialog);
        exportButton->setObjectName(QStringLiteral("csvExportButton"));
        auto* cancelButton = new QPushButton(tr("Cancel"), &dialog);
        buttons->addWidget(exportButton);
        buttons->addWidget(cancelButton);
        layout->addLayout(buttons);
        connect(exportButton, &QPushButton::clicked, &dialog, &QDialog::accept);
        connect(cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);
        // The two radio buttons share a parent and so exclude each other. Choosing the
        // configuration unchecks the data button, and this connection then greys out the data
        // options.
        connect(dataButton, &QRadioButton::toggled, group, &QWidget::setEnabled);

        // A file without recorded data exports its configuration: the
        // remembered "Data" would check a button one cannot use and make
        // Export write nothing.
        const bool configChecked = source.configMode || !source.analysis;
        configButton->setChecked(configChecked);
        dataButton->setChecked(!configChecked);
        dataButton->setEnabled(source.analysis);
        // Needed besides the connection above: the data button starts unchecked, so
        // setChecked(false) changes nothing and sends no toggled signal, and the options would
        // stay enabled.
        group->setEnabled(!configChecked);

        if (zel::gui::DialogProvider::instance()->exec(dialog) != QDialog::Accepted)
            return;

        const bool data = !configButton->isChecked();
        // The kind is remembered where there was a choice to make: a file
        // without data leaves the last choice for the next data file.
        if (source.analysis) {
            // A second, short transaction just for the preference, opened after the user has
            // answered.
            Transaction guard;
            if (auto* prefs = dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs()))
                prefs->csvMode.setValue(zel::enums::Prefs::CsvExportMode::Value(
                    data ? zel::enums::Prefs::CsvExportMode::Data : zel::enums::Prefs::CsvExportMode::Config));
        }
        // Not reached: "Data" can be chosen only for a file with data.
        if (data && !source.analysis)
            return;

        QSettings settings = zel::programSettings();
        // Until a directory has been remembered, the application's own property supplies the
        // starting point.
        const QString start = settings.value(QStringLiteral("lastdirectorycsv"), qApp->property("MyFilesPath")).toString();
        const QString path = zel::gui::DialogProvider::instance()->getSaveFileNameWithSuffix(this,
            tr("Export CSV to..."), start + QDir::separator() + source.defaultName, tr("CSV (*.csv)"),
            QStringLiteral("csv"));
        // An empty path means that the user cancelled the file chooser.
        if (path.isEmpty())
            return;
        // Remembered before the write, so the next export starts in this directory even if this
        // one fails.
        settings.setValue(QStringLiteral("lastdirectorycsv"), QFileInfo(path).absolutePath());

        CsvExport request;
        request.data = data;
        request.path = path;
        if (data) {
            request.scan = scanBox->currentData().toInt();
            // The boxes count from 1 and include both ends; the request counts from 0 and excludes
            // its end. So the first value drops by one and the last stays: 1 to 10 becomes 0 and
            // 10, which are ten frames. The focal laws below follow the same rule.
            request.firstFrame = frameFrom->value() - 1;
            request.endFrame = frameTo->value();
            // Without a scan there is no focal-law row: every focal law.
            request.firstFocalLaw = lawFrom ? lawFrom->value() - 1 : 0;
            request.endFocalLaw = lawTo ? lawTo->value() : -1;
            // The item data are the texts 0 and 1, which QVariant turns into false and true.
            request.raw = formatBox->currentData().toBool();
        }
        // A target that cannot be written is said at once; a cancelled
        // export removes its file and says nothing.
        const QString cause = cannotWriteCause(path);
        if (!cause.isEmpty()) {
            zel::gui::MessageBox::postMessage(QMessageBox::Critical,
                                              tr("Could not write %1: %2").arg(QDir::toNativeSeparators(path), cause));
            return;
        }
        bool written = false;
        QString failure;
        try {
            // An installed writer reports just success or failure, so failure stays empty; the
            // default also fills in the document's message.
            written = csvWriter() ? csvWriter()(this, request) : writeWithDocument(this, request, &failure);
        } catch (const zel::param::ChildNotFoundException&) {
            // The file was closed while the document was built.
            return;
        }
        // The document's own message comes first, as it says more. Without one, a false result
        // with the file still there gets the general text, while a false result with no file
        // counts as cancelled and stays silent.
        if (!failure.isEmpty())
            zel::gui::MessageBox::postMessage(QMessageBox::Critical, failure);
        else if (!written && QFileInfo::exists(path))
            zel::gui::MessageBox::postMessage(QMessageBox::Critical, tr("Could not write %1").arg(path));
    });
}
