/*
 * Prints the fixed text block that explains the bending-section table for 1 m strips. The texts
 * pass through one lambda that pads them to the inner width and closes them with an asterisk, so
 * the right edge stays straight whatever the text length. Three frame rules split the box into a
 * clause part and a symbol part, and a final line feed separates it from what the caller writes
 * next. The formulas are literal text and follow no calculation, so a change to a ratio rule has
 * to be carried into these strings by hand.
 */
#include "reports/dais/FeaSectLegendUS_EN.h"

#include "common/ReportText.h"

void WriteFeaSectLegendUS_EN(FILE* f) {
  constexpr int kWidth = 107;
  const std::string frame = BoxBorder(kWidth);
  // The text is padded to kWidth - 2 = 105 columns because the two asterisks take the remaining
  // two of the 107 that the frame spans. The leading blanks inside the strings are part of the
  // layout.
  const auto line = [f](const char* text) { WriteReportLine(f, "*" + PadRight(text, kWidth - 2) + "*"); };
  WriteReportLine(f, frame);
  for (const char* l : {"  Code:Minimum reinforcement ratio(Rs,min1) is determined according to Articles 9.6.1.2 and 9.6.1.3",
                        "       of ACI318M-14",
                        "       Minimum reinforcement ratio(Rs,min2) is determined according to Article 8.6.1.1 of ACI318M-14",
                        "       The area of the reinforcement under the short-side column and the non-column under the",
                        "       rectangular member is determined according to ACI318M-14, Article 13.3.3.3"})
    line(l);
  WriteReportLine(f, frame);
  for (const char* l : {"  The following output is the design information of the normal section reinforcement of the bottom",
                        "  STEP:   FEA means calculation by 1 meter strip  (+):used to calculate the bottom rib, (-):used to",
                        "          calculate the top rib",
                        "  Direct: Normal direction of the positive section",
                        "  b0:     Calculated width(mm), equal to 1m",
                        "  d:      Effective height(mm)",
                        "  M:      Design value of bending moment per meter(kN-m/m)",
                        "  Comb:   The combined number of the designed bending moment",
                        "  As':    Calculated area of reinforcement(mm*mm),Determined by the bending capacity of the normal",
                        "          section of rectangular section",
                        "  Rs':    Calculated reinforcement ratio,Rs'=As'/(b0*d)",
                        "  As,min: Minimum reinforcement area(mm*mm),As,min=Rs,min*b0*d",
                        "  Rs,min: Minimum reinforcement ratio,Rs,min=max(Rs,min1,Rs,min2),and not less than the input value",
                        "          of the parameter dialog box",
                        "          Rs,min1 = max(0.25*sqrt(fc')/fy,1.4/fy)",
                        "          When fy<420MPa,Rs,min2=0.002*h/d",
                        "          When fy>=420MPa,Rs,min2=max(0.0018*420*h/(fy*d),0.0014h/d)"})
    line(l);
  WriteReportLine(f, frame);
  std::fputc('\n', f);
}
