#pragma once

#include <QDialog>

class ParamTreeView;
class QComboBox;

// "Defect Zone": the inspection settings of one file that decide the defect
// zone the annotation boxes measure: the bonding ratio reference, the
// amplitude zone with its detection mode ("dB" or "%FSH") and the thickness
// zone. Every change is written at once. The main window docks one.
class AnnotationPropertyDialog : public QDialog
{
    Q_OBJECT
public:
    AnnotationPropertyDialog(QWidget* parent, const QString& fileId);
    ~AnnotationPropertyDialog() override;

    QComboBox* detectionModeBox() const { return mDetectionMode; }
    ParamTreeView* bondingTree() const { return mBondingTree; }
    ParamTreeView* amplitudeTree() const { return mAmplitudeTree; }
    ParamTreeView* thicknessTree() const { return mThicknessTree; }

public slots:
    void on_amplDetectionMode_currentIndexChanged(int index);

private:
    QString mFileId;
    QComboBox* mDetectionMode = nullptr;
    ParamTreeView* mBondingTree = nullptr;
    ParamTreeView* mAmplitudeTree = nullptr;
    ParamTreeView* mThicknessTree = nullptr;
};
