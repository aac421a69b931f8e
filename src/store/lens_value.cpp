#include "store/lens_value.h"

#include <QHash>

#include <vector>

namespace {

// Values are stored on the thread that runs the windows only, as texts are.
struct ValueStore {
    std::vector<double> values { 0.0 }; // by number; 0 is never handed out
    QHash<quint64, quint32> numbers; // by the value's bits, so -0 and NaNs stay
};

ValueStore& valueStore()
{
    static ValueStore store;
    return store;
}

} // namespace

quint32 LensValue::store(double value)
{
    ValueStore& store = valueStore();
    const auto bits = std::bit_cast<quint64>(value);
    if (const auto found = store.numbers.constFind(bits); found != store.numbers.cend())
        return *found;
    // A float's mantissa numbers the values; 8 million distinct odd values
    // are far beyond any inventory's.
    if (store.values.size() > kMantissa)
        qFatal("lens value store full");
    const auto number = quint32(store.values.size());
    store.values.push_back(value);
    store.numbers.insert(bits, number);
    return number;
}

double LensValue::stored(quint32 number)
{
    return valueStore().values[number];
}

qsizetype LensValue::storedCount()
{
    return qsizetype(valueStore().values.size()) - 1;
}
