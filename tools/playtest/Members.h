#pragma once

#include <string_view>

namespace playtest {

// Whether a saved member, such as "MapDatas.0.Gold", stands to a value as the operator says: == != < <= > >=.
bool MemberHolds(std::string_view member, std::string_view op, std::string_view value);

} // namespace playtest
