#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class YView;

// The process-wide table from a view class name ("YAScan", "YCScan", ...) to
// the function that constructs that view. The view frame's factory table
// names the class of each view type; the view kinds live in their own files
// and register here, so the frame never includes them. A class without a
// creator takes the frame's "not implemented" path.
//
// A view kind registers once, usually from its source file:
//
//     static const YViewCreators::Registration registration(QStringLiteral("YAScan"),
//         [](const QString& file, const QString& scan, const QString& cursor) {
//             return new YAScan(file, scan, cursor);
//         });
//
// or with the template form for a class with that constructor:
//
//     static const auto registration = YViewCreators::registration<YAScan>(QStringLiteral("YAScan"));
//
// Thread-safe; creators run unlocked, on the caller's thread (the GUI thread).
class Q_DECL_EXPORT YViewCreators
{
public:
    // (file object name, scan object name, master cursor name; empty: the
    // view makes its own). May throw zel::Exception: the frame reports it
    // and keeps no view.
    using Creator = std::function<YView*(const QString& fileId, const QString& scanName, const QString& masterCursor)>;

    // Registers or replaces the creator of a class; answers the creator it
    // replaced (empty when none), so that a test can put it back.
    static Creator add(const QString& className, Creator creator);
    // Removes the class; a name not registered is ignored.
    static void remove(const QString& className);
    static bool contains(const QString& className);
    static QStringList classNames();
    // The new view, owned by the caller; null when the class has no creator.
    // The creator's exceptions pass through.
    static YView* create(const QString& className, const QString& fileId, const QString& scanName,
        const QString& masterCursor);

    // A registration for the lifetime of the object: the creator it
    // replaced comes back at its end (tests register their kinds this way).
    class Q_DECL_EXPORT Registration
    {
    public:
        Registration(const QString& className, Creator creator);
        ~Registration();
        Registration(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        Registration& operator=(Registration&&) = delete;

    private:
        QString mClassName;
        Creator mPrevious;
        bool mActive = true;
    };

    // The creator of a view class V constructed as V(file, scan, cursor).
    template <class V> static Registration registration(const QString& className)
    {
        return Registration(className, [](const QString& file, const QString& scan, const QString& cursor) {
            return static_cast<YView*>(new V(file, scan, cursor));
        });
    }
};
