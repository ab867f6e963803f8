// The result box of a won or lost battle. Filled by the end-of-battle work.
#pragma once

template <typename Callback>
class CVictoryDialog {
public:
    virtual ~CVictoryDialog() = default;
};
