#pragma once
// The Chinese legend of the EC2 local-compression check (EN 1992-1-1 6.7(2)), which the footing and the raft
// books print alike but for its heading line.
#include <vector>

/// Its lines, frames included, with the member's heading line after the first frame.
std::vector<const char*> Ec2CompressLegendCn(const char* heading);
