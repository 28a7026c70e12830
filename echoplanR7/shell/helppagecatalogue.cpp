/*
 * Gathers the help pages that parameters name, and turns each page's topics into HTML.
 * collectFromEveryProduct starts the parameter system, adds one file per product, visits its
 * parameters and then walks the branches outside the files. What it finds goes through add into a
 * map of family, page and topics, where equal topics are merged and only their limits and products
 * grow. resourcePages flattens that map into paths, and pageHtml writes one page. The topics hold
 * plain texts, so they stay usable after the parameter system has stopped.
 */
#include "echoplanR7/shell/helppagecatalogue.h"

#include "config/config.h"
#include "config/configproductid.h"
#include "config/configproductmap.h"
#include "config/file.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiongpio.h"
#include "config/registerclasses.h"
#include "paramsys/everyclasswalk.h"
#include "paramsys/leaf.h"
#include "paramsys/param.h"
#include "paramsys/paramlist.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "paramsys/unit.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"
#include "session/views/view3dmodel.h"
#include "vorl/vorl.h"

#include "dorvutils/exception.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A bound the value type itself sets is no limit the inspector meets.
bool isOpenBound(const QVariant& bound)
{
    // A bound that does not convert to a number counts as open, so no limit is printed for it.
    bool ok = false;
    const double v = bound.toDouble(&ok);
    if (!ok)
        return true;
    const double a = std::fabs(v);
    // Most comparisons use the magnitude, so -2147483647 is open just like 2147483647. The
    // smallest int is compared by value, because its magnitude, 2147483648, matches none of the
    // other limits.
    return a >= 1e300 || a == double(std::numeric_limits<int>::max())
        || v == double(std::numeric_limits<int>::min()) || a == double(std::numeric_limits<unsigned>::max())
        || a == double(std::numeric_limits<qint64>::max())
        || a == double(std::numeric_limits<quint64>::max());
}

QString numberText(const QVariant& value)
{
    // Ten significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3, and 12.5 stays 12.5.
    return QString::number(value.toDouble(), 'g', 10);
}

// Merges one sighting of a parameter into a page's topics. If products A and B both give "Limits:
// 0 to 10" and C gives "Limits: 0 to 20", the topic ends with two entries, the first listing A and
// B, the second C. A product already listed is not added again, so visiting a parameter twice does
// no harm.
void addTopicTo(QList<HelpPageCatalogue::Topic>& topics, const HelpPageCatalogue::Topic& topic,
    const QString& limits, const QString& product)
{
    auto same = std::find_if(topics.begin(), topics.end(),
        [&](const HelpPageCatalogue::Topic& t) { return t.sameParameter(topic); });
    if (same == topics.end()) {
        topics << topic;
        // Appending may move the list's storage, so the iterator is taken anew instead of reusing
        // the old end.
        same = topics.end() - 1;
    }
    // The topic stays on the page even when it has no limits to state.
    if (limits.isEmpty())
        return;
    for (auto& entry : same->limits) {
        if (entry.first == limits) {
            if (!product.isEmpty() && !entry.second.contains(product))
                entry.second << product;
            return;
        }
    }
    // Without a product the entry gets an empty list, which pageHtml prints without brackets.
    same->limits.append({ limits, product.isEmpty() ? QStringList() : QStringList { product } });
}

} // namespace

// "help/en/gate.html" passes. "help/en/" fails because it names a folder, and "/help/en/gate.html"
// because it does not start with "help/". An empty path, from a parameter without a page, fails as
// well.
bool HelpPageCatalogue::isHelpPath(const QString& page)
{
    return page.startsWith(QLatin1String("help/")) && !page.contains(QLatin1String(".."))
        && !page.contains(QLatin1Char('\\')) && !page.endsWith(QLatin1Char('/'));
}

QString HelpPageCatalogue::unitOf(const zel::param::Param* param)
{
    // The cast gives null both for a null parameter and for one that is no leaf, so both end with
    // an empty text.
    const auto* leaf = dynamic_cast<const zel::param::Leaf*>(param);
    return leaf ? zel::param::unitToString(leaf->unit(), false) : QString();
}

// Gives a list of choices for an enumerable leaf and a numeric range for the others. The text is
// translated at the time of the call, and addTopicTo compares these texts, so entries merge only
// if they were made in the same language.
QString HelpPageCatalogue::limitsOf(const zel::param::Param* param)
{
    const auto* leaf = dynamic_cast<const zel::param::Leaf*>(param);
    if (!leaf)
        return QString();
    try {
        if (leaf->isEnumerable()) {
            QStringList names;
            for (const auto& choice : leaf->choices(false))
                names << QCoreApplication::translate("List_Member", choice.name.toUtf8().constData());
            return names.isEmpty() ? QString()
                                   : QCoreApplication::translate("HelpPageCatalogue", "Choices: %1")
                                         .arg(names.join(QStringLiteral(", ")));
        }
        const auto traits = zel::param::Leaf::Traits::fromVariant(leaf->traits(true));
        // Each side is judged alone: a minimum of 0 with the largest int as maximum reads "Limits:
        // at least 0".
        const bool low = !traits.min().isNull() && !isOpenBound(traits.min());
        const bool high = !traits.max().isNull() && !isOpenBound(traits.max());
        const QString unit = unitOf(param);
        // The unit follows each number: 0 and 100 with the unit "mm" read "Limits: 0 mm to 100
        // mm".
        const QString suffix = unit.isEmpty() ? QString() : QLatin1Char(' ') + unit;
        if (low && high)
            return QCoreApplication::translate("HelpPageCatalogue", "Limits: %1 to %2")
                .arg(numberText(traits.min()) + suffix, numberText(traits.max()) + suffix);
        if (low)
            return QCoreApplication::translate("HelpPageCatalogue", "Limits: at least %1")
                .arg(numberText(traits.min()) + suffix);
        if (high)
            return QCoreApplication::translate("HelpPageCatalogue", "Limits: at most %1")
                .arg(numberText(traits.max()) + suffix);
    } catch (const zel::Exception&) {
        // A leaf whose limits need what this tree lacks: the page names none.
    }
    return QString();
}

void HelpPageCatalogue::add(const QString& family, const QString& page, const Topic& topic,
    const QString& limits, const QString& product)
{
    // Both lookups create what is missing, so a family or page comes into being with its first
    // topic.
    addTopicTo(mFamilies[family][page], topic, limits, product);
}

// Works depth first, a parent before its children, which sets the order of new topics on a page. A
// parameter without a valid page adds nothing itself, but its children are still walked.
void HelpPageCatalogue::collect(const zel::param::Param* root, const QString& family, const QString& product)
{
    if (!root)
        return;
    const QString page = root->helpFile();
    if (isHelpPath(page)) {
        // The topic starts without limits; they are passed separately so that addTopicTo can merge
        // them.
        const Topic topic { root->uiNameLong(), root->uiNameShort(), root->helpString(), unitOf(root), {} };
        add(family, page, topic, limitsOf(root), product);
    }
    for (const zel::param::Param* child : root->children())
        collect(child, family, product);
}

const HelpPageCatalogue::Pages& HelpPageCatalogue::pages(const QString& family) const
{
    // The result is a reference, so an unknown family needs an empty map that outlives the call.
    // For a known family the reference points into mFamilies itself, so it should not be kept
    // across a later add.
    static const Pages none;
    const auto found = mFamilies.constFind(family);
    return found == mFamilies.constEnd() ? none : found.value();
}

QMap<QString, QList<HelpPageCatalogue::Topic>> HelpPageCatalogue::resourcePages() const
{
    QMap<QString, QList<Topic>> all;
    for (auto family = mFamilies.cbegin(); family != mFamilies.cend(); ++family) {
        // The page "help/en/gate.html" keeps its path without a family and becomes
        // "X/help/en/gate.html" under family "X", so the two never share a key.
        const QString prefix = family.key().isEmpty() ? QString() : family.key() + QLatin1Char('/');
        for (auto page = family.value().cbegin(); page != family.value().cend(); ++page)
            all.insert(prefix + page.key(), page.value());
    }
    return all;
}

QString HelpPageCatalogue::pageHtml(const QList<Topic>& topics)
{
    QStringList body;
    // A page shared by several parameters takes its title from the topic added first.
    const QString title = topics.isEmpty() ? QCoreApplication::translate("HelpPageCatalogue", "Help").toHtmlEscaped()
                                           : topics.first().name.toHtmlEscaped();
    for (const Topic& topic : topics) {
        body << QStringLiteral("<h2>%1</h2>").arg(topic.name.toHtmlEscaped());
        if (!topic.shortName.isEmpty() && topic.shortName != topic.name)
            body << QStringLiteral("<p><i>%1</i></p>").arg(topic.shortName.toHtmlEscaped());
        // Escaping comes before the line breaks are put in; the other way round, the tags would be
        // escaped and show as text.
        QString help = topic.help.toHtmlEscaped();
        help.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
        body << QStringLiteral("<p>%1</p>").arg(help);
        if (!topic.unit.isEmpty())
            body << QStringLiteral("<p>%1</p>")
                        .arg(QCoreApplication::translate("HelpPageCatalogue", "Unit: %1")
                                 .arg(topic.unit)
                                 .toHtmlEscaped());
        for (const auto& limits : topic.limits) {
            QString line = limits.first;
            // Products are named only where the limits differ. A single entry applies to all the
            // products seen, so its list would tell the reader nothing.
            if (topic.limits.size() > 1 && !limits.second.isEmpty())
                line += QStringLiteral(" (%1)").arg(limits.second.join(QStringLiteral(", ")));
            body << QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
        }
    }
    // The three texts are filled in by one call, in a single pass, so a "%1" or "%3" inside a
    // parameter's description is left as it is. Chained calls would replace it.
    return QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"/><title>%1</title></head>\n<body>\n%2\n"
        "<p><a href=\"index.html\">%3</a></p>\n</body></html>\n")
        .arg(title, body.join(QLatin1Char('\n')),
             QCoreApplication::translate("HelpPageCatalogue", "Contents").toHtmlEscaped());
}

// The system's file list holds the new file; the caller takes it out with removeChild when done.
// The path is made of the scratch folder and the id, so product "A" gives "A.utcfg" there.
zel::config::File* HelpPageCatalogue::addProductFile(const QString& id, const QString& scratchFolder)
{
    // As the start-up registers them: the views of the files' sessions. A
    // caller that never started the program needs them too.
    zel::session::registerViewClasses();
    zel::config::registerClasses();
    // Committed before anything reads it, so that the product's limits hold.
    zel::param::Transaction guard;
    auto* files = static_cast<zel::param::ParamList*>(zel::param::System::instance()->files());
    auto* file = static_cast<zel::config::File*>(files->addUniquelyNamedChild(QStringLiteral("config_File")));
    file->startAsNewFile(QDir(scratchFolder).filePath(id + QStringLiteral(".utcfg")));
    file->config()->productId()->setValue(id);
    if (auto* session = dynamic_cast<zel::session::Session*>(file->session())) {
        session->views()->addChild(zel::session::View2dData::staticClassName());
        session->views()->addChild(zel::session::View3dModel::staticClassName());
        // A cursor and a gate of no view: their points' leaves are what counts.
        zel::session::CursorList* cursors = session->cursors();
        // The cursor and the gate are constructed directly with the list as their parent, not
        // through addChild, so the change of children is announced around them by hand. Their
        // points are added once that change has ended.
        cursors->beginChildrenChange();
        auto* cursor = new zel::session::Cursor(
            cursors, QStringLiteral("helpCursor"), -1, zel::enums::CursorType::Master, {}, QString());
        auto* gate = new zel::session::Gate(
            cursors, QStringLiteral("helpGate"), -1, zel::enums::CursorType::Gate, {}, QString());
        cursors->endChildrenChange();
        cursor->points()->addChild();
        gate->points()->addChild();
        gate->points()->addChild();
    }
    return file;
}

// Leaves the file with the custom preset set, so it suits a file that is thrown away afterwards.
// The output signals are visited twice; a parameter that says the same both times is merged by
// addTopicTo, while one that names a new page is added there.
void HelpPageCatalogue::visitProductFile(
    zel::config::File* file, const std::function<void(const zel::param::Param*)>& visit)
{
    zel::param::Transaction guard;
    zel::param::walkEveryClass(file, visit);
    // The output signals name another page once the inspector sets them.
    zel::config::Inspection* inspection = file->config()->inspection();
    inspection->gpioConfigPreset()->setValue(zel::enums::Inspection::IOConfigPreset::Custom);
    zel::param::walkEveryClass(inspection->gpioOutput(), visit);
}

// The order matters: the two libraries start before anything is read and stop in reverse order at
// the end, after the last transaction's scope has closed.
void HelpPageCatalogue::collectFromEveryProduct(const QString& scratchFolder, int language)
{
    using zel::param::Transaction;
    zel::vorl::init();
    zel::param::System::init();
    {
        // In the language asked for, whatever the preferences held.
        Transaction guard;
        if (auto* prefs = dynamic_cast<zel::param::Prefs*>(zel::param::System::instance()->prefs()))
            prefs->language().setValue(zel::enums::Prefs::Language::Value(language));
    }
    auto* files = static_cast<zel::param::ParamList*>(zel::param::System::instance()->files());
    for (const auto& choice : zel::config::Config::ProductId::productList()) {
        const QString id = choice.value.toString();
        zel::config::File* file = addProductFile(id, scratchFolder);
        // Opened only after addProductFile has returned and its own transaction has ended, so the
        // visit reads a committed file.
        Transaction guard;
        const QString family
            = file->config()->productMap()->value().value(QStringLiteral("productClass")).toString();
        visitProductFile(file, [&](const zel::param::Param* p) {
            const QString page = p->helpFile();
            if (!isHelpPath(page))
                return;
            const Topic topic { p->uiNameLong(), p->uiNameShort(), p->helpString(), unitOf(p), {} };
            const QString limits = limitsOf(p);
            // Each page is recorded twice, under the product's family and without one. In the
            // second set, products of different families meet in the same topic, and their
            // differing limits stand side by side.
            add(family, page, topic, limits, choice.name);
            add(QString(), page, topic, limits, choice.name);
        });
        // Removed before the next round, so the product files do not pile up in the list.
        files->removeChild(file);
    }
    {
        // The branches outside the files: preferences and devices.
        Transaction guard;
        // Their pages are asked for without a family, and under a family
        // when a file's tree shows them (the preferences in a file's dialog).
        const QStringList families = mFamilies.keys();
        for (const zel::param::Param* child : zel::param::System::instance()->children()) {
            if (child == files)
                continue;
            // No product is passed, so limits found here carry no product names.
            for (const QString& family : families)
                collect(child, family);
        }
        // The brightness preference exists only with a backlight, which the
        // machine that writes the pages may lack: a stand-in gives its page.
        zel::param::LeafT<zel::datatype::Percent> light(nullptr, QStringLiteral("light"));
        zel::param::Prefs::Brightness brightness(nullptr, &light);
        for (const QString& family : families)
            collect(&brightness, family);
    }
    zel::param::System::deInit();
    zel::vorl::deInit();
}
