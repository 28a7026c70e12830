/*
 * Builds three parameter trees over one file's inspection settings and a combo box that chooses
 * how the amplitude zone is given. The trees edit parameters by path below the file, while the
 * combo box goes through on_amplDetectionMode_currentIndexChanged(), which stores the mode and
 * lists the settings that belong to it. The constructor makes the widgets first and then fills
 * them from the file. If the file cannot be found, the dialog opens with empty trees.
 */
#include "echoplanR7/annotations/annotationpropertydialog.h"

#include "echoplanR7/echoplanmainwindow.h"

#include "commonUI/trees/paramtreeview.h"
#include "config/config.h"
#include "config/file.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionannotation.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using zel::param::Transaction;

namespace {

// Paths start at the file, which is the root of the trees. One of these two lists fills the
// amplitude tree at a time, according to the detection mode.
const QStringList dbPaths = { QStringLiteral("config/inspection/annotationDbInverted/@"),
                              QStringLiteral("config/inspection/annotationdbAtt/@") };
const QStringList fshPaths = { QStringLiteral("config/inspection/annotationAmplAbsolute/@"),
                               QStringLiteral("config/inspection/annotationMinAmpl/@"),
                               QStringLiteral("config/inspection/annotationMaxAmpl/@") };

// Null for an empty id, when there is no parameter system, when no file has this id, or when the
// entry is not a zel::config::File. Looking the file up by id at each use avoids keeping a pointer
// to a file that may be closed.
zel::config::File* openFile(const QString& fileId)
{
    if (fileId.isEmpty() || !zel::param::System::exists())
        return nullptr;
    auto* files = static_cast<zel::param::ParamList*>(zel::param::System::instance()->files());
    if (!files->hasChild(fileId))
        return nullptr;
    return dynamic_cast<zel::config::File*>((*files)[fileId]);
}

} // namespace

AnnotationPropertyDialog::AnnotationPropertyDialog(QWidget* parent, const QString& fileId)
    : QDialog(parent)
    , mFileId(fileId)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AnnotationPropertyDialog"));
    resize(432, 386);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));

    auto* bonding = new QGroupBox(tr("Bonding"), this);
    bonding->setObjectName(QStringLiteral("bondingView"));
    auto* bondingLayout = new QVBoxLayout(bonding);
    bondingLayout->setObjectName(QStringLiteral("verticalLayout"));
    outer->addWidget(bonding);

    auto* amplitude = new QGroupBox(tr("Amplitude defect zone"), this);
    amplitude->setObjectName(QStringLiteral("amplRangeView"));
    auto* grid = new QGridLayout(amplitude);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto* label = new QLabel(tr("Amplitude detection mode"), amplitude);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 0, 0);
    mDetectionMode = new QComboBox(amplitude);
    mDetectionMode->setObjectName(QStringLiteral("amplDetectionMode"));
    // The position is the stored mode: 0 is dB, 1 is %FSH. The order must match the enum, since
    // the constructor uses the stored value as the index and the slot does the reverse.
    mDetectionMode->addItem(tr("dB"));
    mDetectionMode->addItem(tr("%FSH"));
    grid->addWidget(mDetectionMode, 0, 1);
    auto* amplitudeLayout = new QVBoxLayout;
    amplitudeLayout->setObjectName(QStringLiteral("amplRangeLayout"));
    grid->addLayout(amplitudeLayout, 1, 0, 1, 2);
    outer->addWidget(amplitude);

    auto* thickness = new QGroupBox(tr("Thickness defect zone"), this);
    thickness->setObjectName(QStringLiteral("thicknessRangeView"));
    auto* thicknessLayout = new QGridLayout(thickness);
    thicknessLayout->setObjectName(QStringLiteral("gridLayout_2"));
    outer->addWidget(thickness);

    // Connected only after the items are added: the first addItem() moves the index from -1 to 0,
    // and the slot would then write dB over the file's setting before it has been read. The slot's
    // name also fits QMetaObject::connectSlotsByName(); calling that as well would run the slot
    // twice for each change.
    connect(mDetectionMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AnnotationPropertyDialog::on_amplDetectionMode_currentIndexChanged);
    setWindowTitle(tr("Defect Zone"));

    mBondingTree = new ParamTreeView(this, QStringLiteral("Bonding properties"));
    mBondingTree->setRootIsDecorated(false);
    // The heights come to 30 pixels a row: 30 for the one bonding row, 60 for the two thickness
    // rows, and at least 90 for the amplitude tree, which lists up to three. Another path in a
    // fixed tree needs more height.
    mBondingTree->setFixedHeight(30);
    bondingLayout->addWidget(mBondingTree);
    mAmplitudeTree = new ParamTreeView(this, QStringLiteral("Amplitude range properties"));
    mAmplitudeTree->setMinimumHeight(90);
    mAmplitudeTree->setRootIsDecorated(false);
    amplitudeLayout->addWidget(mAmplitudeTree, 0, Qt::Alignment());
    mThicknessTree = new ParamTreeView(this, QStringLiteral("Thickness range properties"));
    mThicknessTree->setRootIsDecorated(false);
    mThicknessTree->setFixedHeight(60);
    thicknessLayout->addWidget(mThicknessTree);

    zel::logger::logExceptions(QStringLiteral("AnnotationPropertyDialog::AnnotationPropertyDialog"), [this] {
        Transaction guard;
        zel::config::File* file = openFile(mFileId);
        if (!file)
            return;
        // The roots are set before setParams(), whose paths are relative to them.
        mBondingTree->setRootParam(file, false);
        mThicknessTree->setRootParam(file, false);
        mAmplitudeTree->setRootParam(file, false);
        mBondingTree->setParams({ QStringLiteral("config/inspection/bondingRatioReference/@") });
        mThicknessTree->setParams({ QStringLiteral("config/inspection/annotationMinDepth/@"),
                                    QStringLiteral("config/inspection/annotationMaxDepth/@") });
        // Runs the slot at once when the stored mode differs from the 0 the box starts with, so
        // the slot's transaction opens inside this one.
        mDetectionMode->setCurrentIndex(file->config()->inspection()->annotationDefectAmplDef()->value().toInt());
        // Once more: the amplitude tree is filled also when the index stayed.
        on_amplDetectionMode_currentIndexChanged(mDetectionMode->currentIndex());
    });
}

AnnotationPropertyDialog::~AnnotationPropertyDialog() = default;

void AnnotationPropertyDialog::on_amplDetectionMode_currentIndexChanged(int index)
{
    zel::logger::logExceptions(QStringLiteral("AnnotationPropertyDialog::on_amplDetectionMode_currentIndexChanged"),
                               [this, index] {
        using Mode = zel::enums::Inspection::AnnotationDefectDetectMode;
        // Index 0 gives 0; everything else gives 1, including the -1 of a box without a current
        // item. The choice of paths below divides the same way, so the stored mode and the listed
        // settings agree.
        const int mode = index != 0 ? 1 : 0;
        EchoplanMainWindow* window = EchoplanMainWindow::mainWindowOf(this);
        Transaction guard;
        // The main window's file id comes first; mFileId serves only when the dialog is in no such
        // window. Without a file neither the setting nor the tree changes.
        zel::config::File* file = openFile(window ? window->fileId() : mFileId);
        if (!file)
            return;
        file->config()->inspection()->annotationDefectAmplDef()->setValue(Mode::Value(Mode::E(mode)));
        // Lists the two dB settings or the three %FSH ones.
        mAmplitudeTree->setParams(index == 0 ? dbPaths : fshPaths);
    });
}
