// Section design of foundation beams under ACI 318M-14 and Eurocode 2.
#include "members/diliang/CDiliang.h"

void CDiliang::DesignTopBending_ACI() {}
void CDiliang::DesignBottomBending_ACI() {}
void CDiliang::DesignShear_ACI() {}
void CDiliang::DesignFlangeBending_ACI() {}
void CDiliang::CheckFlangeShear_ACI() {}
void CDiliang::DesignTopBending_EC2() {}
void CDiliang::DesignBottomBending_EC2() {}
void CDiliang::DesignShear_EC2() {}
void CDiliang::DesignFlangeBending_EC2() {}
void CDiliang::CheckFlangeShear_EC2() {}
