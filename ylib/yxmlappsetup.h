#pragma once

#include "ylib/yxmlparameters.h"

struct AppSetupValues;

// Reads and writes the application setup document (root "Application", one
// group "AppSetup" named "1" holding the sixteen integer keys) into an
// AppSetupValues record.
class Q_DECL_EXPORT YXmlAppSetup : public YXmlParameters
{
public:
    // The keys, by their identifier.
    enum Key {
        CursorTargetPixelSize,
        CursorTargetStyle,
        CursorLineWidth,
        CursorAutoShowCurPos,
        EnvelopeLineWidth,
        EnvelopeColor,
        AscanLineWidth,
        AscanColor,
        AscanColorHighContrast,
        RulerAAxisBackground,
        RulerXAxisBackground,
        RulerYAxisBackground,
        RulerZAxisBackground,
        RulerMPAxisBackground,
        RulerFLAxisBackground,
        RulerGrid,
        KeyCount
    };

    YXmlAppSetup();
    ~YXmlAppSetup() override;

    void registerNames() override;
    void createParameters(Group& group) override;

    // Throws zel::Exception (severity 4); on failure the record is unchanged.
    void load(AppSetupValues& values, const QString& fileName);
    void save(const AppSetupValues& values, const QString& fileName);

    void readValues(AppSetupValues& values) const;
    void writeValues(const AppSetupValues& values);

    // The document's name of each key.
    static const char* keyName(int key);
};
