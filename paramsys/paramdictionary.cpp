#include "paramsys/paramdictionary.h"

#include <QHash>

#include <mutex>

namespace zel {
namespace param {

namespace {

struct Entry
{
    QByteArray name;
    QByteArray helpText;
    QByteArray helpFile;
};

struct Dictionary
{
    std::mutex mutex;
    QHash<QString, Entry> entries;
};

Dictionary& dictionary()
{
    static Dictionary* d = new Dictionary; // read by parameters until the process ends
    return *d;
}

Entry lookup(const QString& key)
{
    Dictionary& dict = dictionary();
    std::lock_guard<std::mutex> lock(dict.mutex);
    return dict.entries.value(key);
}

} // namespace

QByteArray ParamDictionary::name(const QString& key)
{
    return lookup(key).name;
}

QByteArray ParamDictionary::helpText(const QString& key)
{
    return lookup(key).helpText;
}

QByteArray ParamDictionary::helpFile(const QString& key)
{
    return lookup(key).helpFile;
}

bool ParamDictionary::contains(const QString& key)
{
    Dictionary& dict = dictionary();
    std::lock_guard<std::mutex> lock(dict.mutex);
    return dict.entries.contains(key);
}

void ParamDictionary::insert(const QString& key, const QByteArray& name, const QByteArray& helpText,
                             const QByteArray& helpFile)
{
    Dictionary& dict = dictionary();
    std::lock_guard<std::mutex> lock(dict.mutex);
    dict.entries.insert(key, Entry{name, helpText, helpFile});
}

void ParamDictionary::remove(const QString& key)
{
    Dictionary& dict = dictionary();
    std::lock_guard<std::mutex> lock(dict.mutex);
    dict.entries.remove(key);
}

} // namespace param
} // namespace zel
