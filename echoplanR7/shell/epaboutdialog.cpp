/*
 * Builds the about dialog in code and fills its text browser with an HTML page of a notice and the
 * licence texts of the listed libraries. The constructor lets Ui_EpAboutDialog create and connect
 * the widgets, then puts the application's own name and version over the first label texts.
 * setupUi fetches the page from pageHtml, which needs no dialog and reads the licence texts from
 * Qt resources on each call.
 */
#include "echoplanR7/shell/epaboutdialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The pointers stay null until setupUi has run, so nothing may use them before that.
class Ui_EpAboutDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* gridFrame = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* labelAppName = nullptr;
    QLabel* labelVersion = nullptr;
    QLabel* orvanelogo = nullptr;
    QTextBrowser* textBrowser = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("EpAboutDialog"));
        dialog->resize(534, 324);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        gridFrame = new QFrame(dialog);
        gridFrame->setObjectName(QStringLiteral("gridFrame"));
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
        // setSizePolicy replaces the whole policy, so the frame's height-for-width flag is carried
        // over first.
        policy.setHeightForWidth(gridFrame->sizePolicy().hasHeightForWidth());
        gridFrame->setSizePolicy(policy);
        // Together with the layout's margins this also sets the smallest size of the dialog; at
        // the initial width of 534, 18 pixels remain beside the frame.
        gridFrame->setMinimumSize(516, 255);
        gridLayout = new QGridLayout(gridFrame);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));

        labelAppName = new QLabel(gridFrame);
        labelAppName->setObjectName(QStringLiteral("labelAppName"));
        QFont nameFont;
        nameFont.setPointSize(14);
        // On Qt 5's weight scale of 0 to 99, 75 is bold.
        nameFont.setWeight(75);
        labelAppName->setFont(nameFont);
        gridLayout->addWidget(labelAppName, 0, 1, 1, 1);

        labelVersion = new QLabel(gridFrame);
        labelVersion->setObjectName(QStringLiteral("labelVersion"));
        QFont versionFont;
        versionFont.setPointSize(11);
        versionFont.setWeight(75);
        labelVersion->setFont(versionFont);
        labelVersion->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse);
        gridLayout->addWidget(labelVersion, 1, 1, 1, 1);

        orvanelogo = new QLabel(gridFrame);
        orvanelogo->setObjectName(QStringLiteral("orvanelogo"));
        orvanelogo->setPixmap(QPixmap(QStringLiteral(":/images/logo.png")));
        // Column 0 holds only the logo, in row 2 beside the text browser; the labels, the browser
        // and the button box share column 1.
        gridLayout->addWidget(orvanelogo, 2, 0, 1, 1);

        textBrowser = new QTextBrowser(gridFrame);
        textBrowser->setObjectName(QStringLiteral("textBrowser"));
        QFont pageFont;
        pageFont.setPointSize(10);
        textBrowser->setFont(pageFont);
        // Replaces the browser's default flags: links work by mouse and keyboard, but the page's
        // text cannot be selected, unlike the version label's.
        textBrowser->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        gridLayout->addWidget(textBrowser, 2, 1, 1, 1);

        buttonBox = new QDialogButtonBox(gridFrame);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Close);
        gridLayout->addWidget(buttonBox, 3, 1, 1, 1);

        verticalLayout->addWidget(gridFrame);
        dialog->setWindowTitle(QCoreApplication::translate("EpAboutDialog", "About"));
        labelAppName->setText(QStringLiteral("Echoplan v. 3"));
        labelVersion->setText(QCoreApplication::translate("EpAboutDialog", "Version"));
        textBrowser->setHtml(EpAboutDialog::pageHtml());
        // The string form is resolved at run time, so a wrong signature would still compile and
        // only give a warning when the dialog is built.
        QObject::connect(buttonBox, SIGNAL(clicked(QAbstractButton*)), dialog, SLOT(close()));
        // Finds slots of the dialog named on_, object name, underscore, signal; it has to come
        // after the object names are set, and renaming a widget would cut off such a slot.
        QMetaObject::connectSlotsByName(dialog);
    }
};

namespace {

// The name and the licence go into the page as they stand, so a special HTML character in them
// must be written as an entity; only the text read from the resource is escaped.
struct Library
{
    const char* name;
    const char* licence;
    const char* resource;
};

// The libraries the program links; the texts come from the licence files
// the system installs with them, copied into the program when it is built.
const Library sLibraries[] = {
    {"Qt 5.15", "GNU Lesser General Public License version 3", ":/licences/qt5.txt"},
    {"VTK 9", "BSD 3-clause licence", ":/licences/vtk.txt"},
    {"GNU Scientific Library", "GNU General Public License version 3 or later", ":/licences/gsl.txt"},
    {"Eigen", "Mozilla Public License 2.0", ":/licences/eigen.txt"},
    {"zlib", "zlib licence", ":/licences/zlib.txt"},
};

// Both values are filled in by one arg call, which does not search inserted text again: a "%1"
// within a licence text stays as it is. `extra` is appended to the style attribute, so it must be
// CSS.
QString table(const QString& cell, const QString& extra = QString())
{
    return QStringLiteral("<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"5\" "
                          "style=\"margin:0px;%1\"><tr><td>%2</td></tr></table>")
        .arg(extra, cell);
}

} // namespace

QString EpAboutDialog::pageHtml()
{
    const QString font = QStringLiteral("font-family:'Liberation Sans'; font-size:9pt;");
    QString notice = QStringLiteral(
        "<p style=\"margin-top:12px; margin-bottom:12px; %1\">This program and its documentation are the property of "
        "their maker and are protected by copyright. Use is governed by the licence agreement that came with "
        "them.</p>"
        "<p style=\"margin-top:12px; margin-bottom:12px; %1\">For support, updates and questions about this "
        "program, please contact your supplier.</p><p></p>")
                         .arg(font);
    QString licences;
    for (const Library& library : sLibraries) {
        QFile file(QString::fromLatin1(library.resource));
        QString text;
        // A resource that cannot be opened leaves the text empty; the library is still named with
        // its licence, above an empty paragraph.
        if (file.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(file.readAll());
        licences += QStringLiteral("<p style=\"%1\">This software uses %2, licensed under the %3.</p>")
                        .arg(font, QLatin1String(library.name), QLatin1String(library.licence));
        // Escaping comes before the line breaks are replaced; in the reverse order the inserted br
        // tags would be escaped too and appear as text.
        licences += QStringLiteral("<p style=\"margin:0px; font-family:'Courier New,courier'; font-size:9pt;\"><br/>"
                                   "%1</p>")
                        .arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")));
    }
    // pre-wrap keeps runs of spaces, and with them the indentation of the licence texts.
    return QStringLiteral("<html><body style=\"font-family:'Sans Serif'; font-size:10pt; font-weight:400; "
                          "white-space:pre-wrap;\">")
           + table(notice)
           + table(QStringLiteral("<p style=\"%1\">External Licenses </p>").arg(font),
                   QStringLiteral(" background-color:#d8d8d8;"))
           + table(licences) + QStringLiteral("</body></html>");
}

EpAboutDialog::EpAboutDialog(QWidget* parent)
    : QDialog(parent)
    , mUi(new Ui_EpAboutDialog)
{
    mUi->setupUi(this);
    mUi->orvanelogo->setPixmap(QPixmap(QStringLiteral(":/images/logo.png")));
    // Name and version are read once, here, so they have to be set on the application before the
    // dialog is built.
    mUi->labelAppName->setText(QCoreApplication::applicationName());
    // The word stays English in every language, as the program has always
    // shown it.
    mUi->labelVersion->setText(QStringLiteral("Version ") + QCoreApplication::applicationVersion());
}

EpAboutDialog::~EpAboutDialog()
{
    // Frees only the holder of the pointers; the widgets are children of the dialog and go with it
    // in the base class destructor.
    delete mUi;
}
