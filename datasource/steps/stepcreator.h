#pragma once

#include "datasource/steps/steptypes.h"

#include <QtGlobal>

class QObject;

namespace zel {
namespace datasource {

class AbstractStepQObject;

// A stateless factory of one step class; each view kind keeps an ordered
// list of creators that describes its chain. create() gives a new step with
// default settings, owned by the caller.
class Q_DECL_EXPORT StepCreator
{
public:
    virtual ~StepCreator();
    virtual AbstractStepQObject* create(QObject* parent) const = 0;
};

class Q_DECL_EXPORT ReaderStepCreator : public StepCreator
{
};

class Q_DECL_EXPORT TransformerStepCreator : public StepCreator
{
};

class Q_DECL_EXPORT ExtractorStepCreator : public StepCreator
{
public:
    virtual ExtractorType type() const = 0;
};

class Q_DECL_EXPORT CumulatorStepCreator : public StepCreator
{
public:
    virtual CumulatorType type() const = 0;
};

template <typename Step>
class ReaderStepCreatorT : public ReaderStepCreator
{
public:
    AbstractStepQObject* create(QObject* parent) const override { return new Step(parent); }
};

template <typename Step>
class TransformerStepCreatorT : public TransformerStepCreator
{
public:
    AbstractStepQObject* create(QObject* parent) const override { return new Step(parent); }
};

template <typename Step, ExtractorType Id>
class ExtractorStepCreatorT : public ExtractorStepCreator
{
public:
    AbstractStepQObject* create(QObject* parent) const override { return new Step(parent); }
    ExtractorType type() const override { return Id; }
};

template <typename Step, CumulatorType Id>
class CumulatorStepCreatorT : public CumulatorStepCreator
{
public:
    AbstractStepQObject* create(QObject* parent) const override { return new Step(parent); }
    CumulatorType type() const override { return Id; }
};

} // namespace datasource
} // namespace zel
